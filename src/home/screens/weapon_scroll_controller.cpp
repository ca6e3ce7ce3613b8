/*
 * Keeps the selection and scroll position of a strip of bat tiles and relays their clicks and
 * effect ends to its own listeners. SetBatState wires the tiles and jumps to the selected one; a
 * click then comes back through OnBatClick, which glides there and fires myEvent. Effects go
 * through StartEffect to one tile, whose end report returns through EndEffect as
 * EventEndAnimation. The tile list is filled in OnSubtreeConfigured, so that must run before
 * SetBatState or OnBatClick.
 */
#include "home/screens/weapon_scroll_controller.h"

#include "home/screens/weapon_unit_controller.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"

namespace game {

void WeaponScrollController::Configure(const sb::Settings&) {
    scrollView = gameObject()->GetComponent<sb::ScrollView>();
}

// The tiles sit under the scroll view's content, which its own settings name.
void WeaponScrollController::OnSubtreeConfigured() {
    sb::GameObject* content = scrollView ? scrollView->content() : nullptr;
    if (!content) sb::log::Error("[WeaponScrollController] '" + name() + "' has no scroll content");
    for (int n = 1; n <= kBats; ++n) {
        const std::string child = "Bat" + std::to_string(n);
        sb::GameObject* o = content ? content->Find(child) : nullptr;
        WeaponUnitController* u = o ? o->GetComponent<WeaponUnitController>() : nullptr;
        if (!u) sb::log::Error("[WeaponScrollController] no tile '" + child + "'");
        // A missing tile still takes its slot as null, which keeps bat n at n - 1.
        batList.push_back(u);
    }
}

WeaponUnitController* WeaponScrollController::unitOf(int batNum) const {
    return batNum >= 1 && batNum <= static_cast<int>(batList.size()) ? batList[batNum - 1]
                                                                     : nullptr;
}

void WeaponScrollController::SetBatState(const std::vector<int>& batStates, int selectedBat) {
    selectedBatNum = selectedBat;
    for (int i = 1; i <= kBats; ++i) {
        WeaponUnitController* u = batList[i - 1];
        if (!u) continue;
        // A bat beyond the end of the state list counts as not owned, and a bat not owned gets no
        // selection marks here even when it is selectedBat.
        const bool owned = i <= static_cast<int>(batStates.size()) && batStates[i - 1] != 0;
        u->SetSelected(i == selectedBat && owned);
        // Clearing first leaves one click listener per tile however often the state is set.
        u->myEvent.Clear();
        u->myEvent.Add(this, [this, i] { OnBatClick(i); });
    }
    if (currentTween) currentTween->Kill();
    currentTween.reset();
    // Strip order is not number order: bat 13 sits at 0.4989, between bat 6 at 0.4157 and bat 7 at
    // 0.5821.
    if (scrollView && selectedBat >= 1 && selectedBat <= kBats)
        scrollView->SetNormalizedPosition(posList[selectedBat - 1]);
}

void WeaponScrollController::OnBatClick(int batNum) {
    // Set before myEvent fires, since the listener reads the clicked bat from this field.
    selectedBatNum = batNum;
    for (int i = 1; i <= kBats; ++i)
        if (batList[i - 1]) batList[i - 1]->SetSelected(i == batNum);
    if (currentTween) currentTween->Kill();
    currentTween.reset();
    if (scrollView && batNum >= 1 && batNum <= kBats) {
        currentTween = scrollView->ScrollTo(posList[batNum - 1], kScrollSeconds);
        if (currentTween) currentTween->SetEase(sb::Ease::OutQuart);
    }
    myEvent.Invoke();
}

// The end may be reported before this returns, when there is no tile or the tile has no clip, so
// callers subscribe to EventEndAnimation first.
void WeaponScrollController::StartEffect(int batNum, void (WeaponUnitController::*show)(),
                                         void (WeaponScrollController::*onEnd)()) {
    currentUnit = unitOf(batNum);
    if (!currentUnit) {
        // No tile to play on: the effect is over before it began.
        EventEndAnimation.Invoke();
        return;
    }
    currentUnit->EventEndAnimation.Clear();
    currentUnit->EventEndAnimation.Add(this, [this, onEnd] { (this->*onEnd)(); });
    (currentUnit->*show)();
}

void WeaponScrollController::EndEffect() {
    // The tile's listener goes before the end is passed on, so a later report from the same tile
    // is not relayed.
    if (currentUnit) currentUnit->EventEndAnimation.Clear();
    EventEndAnimation.Invoke();
}

void WeaponScrollController::ShowLockOpenAnimation(int batNum) {
    StartEffect(batNum, &WeaponUnitController::ShowLockOpenAnimation,
                &WeaponScrollController::OnShowLockOpenAnimation);
}
void WeaponScrollController::ShowLevelupAnimation(int batNum) {
    StartEffect(batNum, &WeaponUnitController::ShowLevelUpAnimation,
                &WeaponScrollController::OnShowLevelUpAnimation);
}
void WeaponScrollController::ShowEvolutionAnimation(int batNum) {
    StartEffect(batNum, &WeaponUnitController::ShowEvolutionAnimation,
                &WeaponScrollController::OnShowEvolutionAnimation);
}
void WeaponScrollController::OnShowLockOpenAnimation() {
    EndEffect();
}
void WeaponScrollController::OnShowLevelUpAnimation() {
    EndEffect();
}
void WeaponScrollController::OnShowEvolutionAnimation() {
    EndEffect();
}

}  // namespace game
