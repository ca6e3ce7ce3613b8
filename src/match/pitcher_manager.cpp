/*
 * Creates the pitchers of a stage from templates, passes animation calls on to them and relays
 * their throws through its own events. SetPitcher or SetPitcherParallel comes first and replaces
 * whatever stood there before. Each Pitching call then arms one-shot handlers on the pitchers and
 * starts their clips, and those clips later trigger myEvent and EventThrow2ndBall. Parallel stage
 * 10 is the special case with two pitchers, and isParallel10 steers the calls that concern both.
 */
#include "match/pitcher_manager.h"

#include "match/numbered_settings.h"
#include "match/pitcher_controller.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace game {

void PitcherManager::Configure(const sb::Settings& s) {
    ReadNumbered(s, "pitcher", pitcher_);
    ReadNumbered(s, "pPitcher", pPitcher_);
    pPitcher10R = s.Template("pPitcher10R");
    pPitcher10L = s.Template("pPitcher10L");
}

void PitcherManager::DeletePitchers() {
    for (auto* slot : {&pitcherController, &pitcherController2nd})
        if (PitcherController* c = slot->get()) {
            // Drops the listeners first, so a pitcher being replaced can no longer trigger this
            // manager's throw events.
            c->myEvent.Clear();
            c->EventThrow2ndBall.Clear();
        }
    for (auto* o : {&pitcher, &pitcher2nd})
        if (sb::GameObject* g = o->get()) sb::World::Destroy(g);
    pitcher.reset();
    pitcher2nd.reset();
    pitcherController.reset();
    pitcherController2nd.reset();
    // A raw pointer that Pitching compares later, so it must not outlast the pitcher it names.
    throw2Source_ = nullptr;
}

PitcherController* PitcherManager::Create(const std::string& templateName, int stageNum,
                                          sb::Weak<sb::GameObject>& slot) {
    sb::GameObject* o =
        templateName.empty() ? nullptr : sb::World::Instantiate(templateName, gameObject());
    auto* c = o ? o->GetComponent<PitcherController>() : nullptr;
    if (!c) {
        sb::log::Error("[PitcherManager] no pitcher template '" + templateName + "' for stage " +
                       std::to_string(stageNum));
        if (o) sb::World::Destroy(o);
        return nullptr;
    }
    // Filled only on success. After a failure the slot stays empty, just like the null controller
    // returned to the caller.
    slot = o;
    c->stageNum = stageNum;
    return c;
}

void PitcherManager::SetPitcher(int stageNum) {
    DeletePitchers();
    isParallel10 = false;
    pitcherTemplateList.assign(pitcher_.begin(), pitcher_.end());
    pitcherController =
        Create(PickNumbered(pitcherTemplateList, stageNum, "PitcherManager"), stageNum, pitcher);
}

void PitcherManager::SetPitcherParallel(int stageNum) {
    DeletePitchers();
    // Stage 10 has its own right and left templates; the numbered parallel list covers only 1 to
    // 9.
    if (stageNum == 10) {
        isParallel10 = true;
        pitcherController = Create(pPitcher10R, 10, pitcher);
        pitcherController2nd = Create(pPitcher10L, 10, pitcher2nd);
        return;
    }
    isParallel10 = false;
    pPitcherTemplateList.assign(pPitcher_.begin(), pPitcher_.end());
    pitcherController =
        Create(PickNumbered(pPitcherTemplateList, stageNum, "PitcherManager"), stageNum, pitcher);
}

template <class F>
void PitcherManager::Both(F f) const {
    if (PitcherController* c = pitcherController.get()) f(c);
    if (isParallel10)
        if (PitcherController* c = pitcherController2nd.get()) f(c);
}

PitcherController* PitcherManager::Chosen(bool isParallel10_L) const {
    // Outside parallel stage 10 the second slot is empty, so asking for the left pitcher gives
    // null and the caller does nothing.
    return isParallel10_L ? pitcherController2nd.get() : pitcherController.get();
}

void PitcherManager::ShowPitcher() {
    Both([](PitcherController* c) { c->ShowPitcher(); });
    // The pitcher's Awake deactivates its object, so it is activated before a state is played on
    // it.
    Appear();
}

void PitcherManager::Appear() {
    Both([](PitcherController* c) { c->Appear(); });
}

void PitcherManager::Idle() {
    Both([](PitcherController* c) { c->Idle(); });
}

void PitcherManager::Lose() {
    Both([](PitcherController* c) { c->Lose(); });
}

void PitcherManager::Win() {
    Both([](PitcherController* c) { c->Win(); });
}

void PitcherManager::Pitching(const std::string& ballId) {
    PitcherController* first = pitcherController.get();
    if (!first) {
        sb::log::Error("[PitcherManager] Pitching without a pitcher");
        return;
    }
    // A pitch whose throw never came leaves its handler behind. Without this removal the next
    // throw would invoke myEvent twice.
    first->myEvent.Remove(throwId_);
    throwId_ = first->myEvent.Add(this, [this, first] {
        first->myEvent.Remove(throwId_);
        myEvent.Invoke();
    });
    // On parallel stage 10 the second ball comes from the second pitcher; otherwise the same
    // pitcher throws both.
    PitcherController* second = isParallel10 ? pitcherController2nd.get() : first;
    if (second) {
        if (throw2Source_ && throw2Source_ == second) second->EventThrow2ndBall.Remove(throw2Id_);
        throw2Source_ = second;
        throw2Id_ = second->EventThrow2ndBall.Add(this, [this, second] {
            second->EventThrow2ndBall.Remove(throw2Id_);
            // Reset before the relay, so a listener that calls Pitching again finds no second
            // throw pending.
            throw2Source_ = nullptr;
            EventThrow2ndBall.Invoke();
        });
    }
    // The clips start only once the handlers are in place, so no throw can be missed.
    first->Pitching(ballId);
    if (isParallel10 && pitcherController2nd) pitcherController2nd->Pitching(ballId);
}

void PitcherManager::Pitching2nd(const std::string& ballId2nd) {
    // Only stored; the pitcher reads it when its stage 8 clip fires NextPitching8, so it has to
    // arrive before that.
    if (PitcherController* c = pitcherController.get()) c->next8ballID = ballId2nd;
}

void PitcherManager::Hit(bool isParallel10_L) {
    if (PitcherController* c = Chosen(isParallel10_L)) c->Hit();
}

void PitcherManager::Damage(bool isParallel10_L) {
    if (PitcherController* c = Chosen(isParallel10_L)) c->Damage();
}

void PitcherManager::Strike(bool isParallel10_L) {
    if (PitcherController* c = Chosen(isParallel10_L)) c->Strike();
}

void PitcherManager::Reflect(bool isParallel10_L) {
    if (PitcherController* c = Chosen(isParallel10_L)) c->Reflect();
}

void PitcherManager::FirstAnimationLaugh() {
    PitcherController* c = pitcherController.get();
    if (!c) return;
    c->EventOnFirstAnimationLaughEnd.Add(this, [this] { OnEndFirstAnimationLaugh(); });
    c->FirstAnimationLaugh();
}

void PitcherManager::OnEndFirstAnimationLaugh() {
    // Removes every listener of that event on the pitcher, which keeps a repeated laugh from being
    // relayed more than once.
    if (PitcherController* c = pitcherController.get()) c->EventOnFirstAnimationLaughEnd.Clear();
    EventOnFirstAnimationLaughEnd.Invoke();
}

}  // namespace game
