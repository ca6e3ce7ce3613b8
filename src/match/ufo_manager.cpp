/*
 * Creates the stage's UFO from a numbered template and passes commands on to it; with no UFO held
 * they do nothing. Appear and Destruction wait for the controller's myEvent and then raise the
 * manager's own, so callers need not listen to a UFO that changes with the stage.
 */
#include "match/ufo_manager.h"

#include "match/numbered_settings.h"
#include "match/ufo_controller.h"
#include "platform/core/log.h"
#include "platform/event/once.h"
#include "platform/scene/world.h"

namespace game {

void UfoManager::Configure(const sb::Settings& s) {
    ReadNumbered(s, "ufo", ufo_);
    ReadNumbered(s, "pUfo", pUfo_);
}

void UfoManager::Create(const std::string& name) {
    sb::GameObject* o = name.empty() ? nullptr : sb::World::Instantiate(name, gameObject());
    auto* c = o ? o->GetComponent<UfoController>() : nullptr;
    if (!c) {
        sb::log::Error("[UfoManager] no UFO template '" + name + "'");
        // An object without a UfoController is removed again, and both references are cleared so
        // that later commands do not reach the previous UFO.
        if (o) sb::World::Destroy(o);
        ufo.reset();
        ufoController.reset();
        return;
    }
    ufo = o;
    ufoController = c;
}

void UfoManager::SetUfo(int stageNum) {
    ufoTemplateList.assign(ufo_.begin(), ufo_.end());
    Create(PickNumbered(ufoTemplateList, stageNum, "UfoManager"));
}

void UfoManager::SetUfoParallel(int stageNum) {
    pUfoTemplateList.assign(pUfo_.begin(), pUfo_.end());
    Create(PickNumbered(pUfoTemplateList, stageNum, "UfoManager"));
}

void UfoManager::Appear() {
    UfoController* c = ufoController.get();
    if (!c) return;
    sb::Once(this, c->myEvent, [this] { myEvent.Invoke(); });
    c->AppearUfo();
}

void UfoManager::Damage() {
    if (UfoController* c = ufoController.get()) c->Damage();
}

void UfoManager::Destruction() {
    UfoController* c = ufoController.get();
    if (!c) return;
    // c is captured because ufoController may point to a newer UFO by the time the clip ends.
    sb::Once(this, c->myEvent, [this, c] {
        c->SetActiveUfo(false);
        myEvent.Invoke();
    });
    c->DestructionUfo();
}

void UfoManager::Idle() {
    if (UfoController* c = ufoController.get()) {
        c->SetActiveUfo(true);
        c->Idle();
    }
}

}  // namespace game
