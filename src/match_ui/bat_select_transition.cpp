#include "match_ui/bat_select_transition.h"

#include "platform/scene/component.h"
#include "state/game_manager.h"
#include "widgets/transition_black_controller.h"

namespace game {

void BatSelectTransition::Init(sb::Component* owner, TransitionBlackController* transition) {
    owner_ = owner;
    transition_ = transition;
}

void BatSelectTransition::Listen(std::function<void()> fn) {
    transition_->myEvent.Clear();
    if (!fn) return;
    // One-shot: the listener leaves before it acts, so a later state's end cannot run it again.
    transition_->myEvent.Add(owner_, [this, fn = std::move(fn)] {
        auto run = fn;
        transition_->myEvent.Clear();
        run();
    });
}

void BatSelectTransition::Out() {
    if (!transition_) return;
    Listen([this] { transition_->Hide(); });
    transition_->OutTransition();
}

void BatSelectTransition::OutOnly() {
    // Left active once clear, the black would catch every tap meant for the selection.
    Out();
}

void BatSelectTransition::In(std::function<void()> covered) {
    if (!transition_) return;
    Listen(std::move(covered));
    transition_->InTransition();
}

void BatSelectTransition::BackHome() {
    In([] {
        if (GameManager* gm = GameManager::Instance()) {
            gm->SetLastPlayMode(0);
            gm->LoadSceneMap();
        }
    });
}

}  // namespace game
