/*
 * Keeps the right and left bat numbers and shows them on the tiles, the markers and the total
 * cost. isTabR decides which of the two numbers a tile click writes; the click then refreshes the
 * display and raises batSelectEvent, which carries no payload, so listeners read the two numbers.
 * Bat numbers are 1-based while the lists are 0-based, hence the n - 1 lookups. Configure has to
 * fill the position and tile lists before any other method runs.
 */
#include "match_ui/bat_select_parallel_tab.h"

#include <string>

#include "audio/sound_manager.h"
#include "match_ui/bat_select_button_controller.h"
#include "match_ui/total_bat_cost_parallel.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/bat_master_data.h"

namespace game {

namespace {

constexpr const char* kTag = "[BatSelectParallelTab]";

// Where a marker sits over each tile, bat order.
constexpr float kIconPos[BatSelectParallelTab::kBatCount][2] = {
    {-61.5f, 78.5f},  {-8.5f, 78.5f},  {44.5f, 78.5f}, {97.5f, 78.5f},  {-88.5f, 9.5f},
    {-35.5f, 9.5f},   {70.5f, 9.5f},   {123.5f, 9.5f}, {-8.5f, -58.5f}, {44.5f, -58.5f},
    {-61.5f, -58.5f}, {97.5f, -58.5f}, {17.5f, 9.5f}};

bool ValidBat(int n) {
    return n >= 1 && n <= BatSelectParallelTab::kBatCount;
}

// A number outside the cost list costs 0, so a total can be formed whatever the list's length.
int CostOf(int batNum) {
    const auto& costs = BatMasterData::BAT_COST_LIST;
    return batNum >= 1 && batNum <= static_cast<int>(costs.size()) ? costs[batNum - 1] : 0;
}

// A short list reads as 0, which the evolution tests against 2 take as false: with five entries,
// index 7 gives 0.
int At(const std::vector<int>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

void BatSelectParallelTab::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"FrameR", FrameR},
                       {"FrameL", FrameL},
                       {"ButtonR", ButtonR},
                       {"ButtonL", ButtonL},
                       {"TotalCost", TotalCost},
                       {"IconR", IconR},
                       {"IconL", IconL}});
    for (const auto& p : kIconPos) IconPosList.push_back({p[0], p[1], 0});
    // One entry is pushed for each number, so bat n stays at index n - 1: "BatButton1" at 0,
    // "BatButton13" at 12.
    for (int i = 1; i <= kBatCount; ++i)
        BatSelectButtonControllerList.push_back(
            sb::Bind<BatSelectButtonController>(this, "BatButton" + std::to_string(i)));
}

BatSelectButtonController* BatSelectParallelTab::Tile(int batNum) const {
    return ValidBat(batNum) ? BatSelectButtonControllerList[batNum - 1] : nullptr;
}

void BatSelectParallelTab::PlaceIcons() {
    auto place = [this](sb::Image* icon, int batNum) {
        if (icon && ValidBat(batNum))
            icon->gameObject()->transform().localPosition = IconPosList[batNum - 1];
    };
    place(IconR, selectBatNumR);
    place(IconL, selectBatNumL);
}

// The active side is marked last, so its selected state stands if both sides hold the same number.
// Other tiles are not touched; a tile that has just lost its choice must be reset by the caller.
void BatSelectParallelTab::MarkSides() {
    const int active = isTabR ? selectBatNumR : selectBatNumL;
    const int other = isTabR ? selectBatNumL : selectBatNumR;
    if (BatSelectButtonController* t = Tile(other)) t->SetEnable();
    if (BatSelectButtonController* t = Tile(active)) t->SetSelected();
}

void BatSelectParallelTab::InitNormalMode(const std::vector<int>& batList,
                                          const std::vector<int>& batEvoList,
                                          const std::vector<int>& batEvoList2, int lastBatR,
                                          int lastBatL) {
    // Saved numbers out of range fall back to the first two bats, which every player owns.
    if (!ValidBat(lastBatR)) {
        // The fallback avoids the other side's number: right 0 gives 2 when left is 1, otherwise
        // 1. The left check below sees the corrected right number, so 0 and 0 end as right 1 and
        // left 2.
        const int fallback = lastBatL == 1 ? 2 : 1;
        sb::log::Warn(std::string(kTag) + " right bat " + std::to_string(lastBatR) + " reads as " +
                      std::to_string(fallback));
        lastBatR = fallback;
    }
    if (!ValidBat(lastBatL)) {
        const int fallback = lastBatR == 2 ? 1 : 2;
        sb::log::Warn(std::string(kTag) + " left bat " + std::to_string(lastBatL) + " reads as " +
                      std::to_string(fallback));
        lastBatL = fallback;
    }
    selectBatNumR = lastBatR;
    selectBatNumL = lastBatL;
    PlaceIcons();
    // Tiles beyond the end of batList get neither a listener nor a state here, and entries past
    // the thirteenth are ignored.
    const std::size_t n = std::min<std::size_t>(batList.size(), kBatCount);
    for (std::size_t i = 0; i < n; ++i) {
        BatSelectButtonController* tile = BatSelectButtonControllerList[i];
        if (!tile) continue;
        const int num = static_cast<int>(i) + 1;
        tile->Listen(this, [this, num] { OnSelectBat(num); });
        tile->InitParallel(batList[i], At(batEvoList, i) == 2, At(batEvoList2, i) == 2,
                           CostOf(num));
    }
    SetBatCost();
    // Comes after the loop so that the marks go onto tiles already set up. The panel always opens
    // on the right tab.
    OnTab(true);
}

// The active side shows its frame and the other side shows its button, so the only tab button on
// screen is the one that switches. Both listeners are cleared first and just that button is armed
// again, which keeps repeated switching from stacking handlers.
void BatSelectParallelTab::OnTab(bool isR) {
    isTabR = isR;
    if (ButtonR) ButtonR->onClick.Clear();
    if (ButtonL) ButtonL->onClick.Clear();
    if (FrameR) FrameR->gameObject()->SetActive(isR);
    if (ButtonL) ButtonL->gameObject()->SetActive(isR);
    if (FrameL) FrameL->gameObject()->SetActive(!isR);
    if (ButtonR) ButtonR->gameObject()->SetActive(!isR);
    MarkSides();
    if (isR && ButtonL) ButtonL->onClick.Add(this, [this] { OnTabL(); });
    if (!isR && ButtonR) ButtonR->onClick.Add(this, [this] { OnTabR(); });
}

void BatSelectParallelTab::OnTabR() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_MAP_TAB, 0);
    OnTab(true);
}

void BatSelectParallelTab::OnTabL() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_MAP_TAB, 0);
    OnTab(false);
}

void BatSelectParallelTab::OnSelectBat(int selectNum) {
    if (!ValidBat(selectNum)) return;
    // References, so the assignments below write straight into the members.
    int& active = isTabR ? selectBatNumR : selectBatNumL;
    int& other = isTabR ? selectBatNumL : selectBatNumR;
    const int before = active;
    // With right 3, left 5 and the right tab active, a click on 5 gives right 5 and left 3. A
    // click on 3 changes nothing, yet the event is still raised.
    active = selectNum;
    // Taking the other side's bat hands it this side's previous one.
    if (selectNum == other) other = before;
    SetSelectBat(before);
    batSelectEvent.Invoke();
}

// Expects both numbers to be updated already and takes the active side's previous one. That tile
// is reset before MarkSides runs, so it is selected again if the same bat was clicked.
void BatSelectParallelTab::SetSelectBat(int beforeSelectNum) {
    if (BatSelectButtonController* t = Tile(beforeSelectNum)) t->SetEnable();
    PlaceIcons();
    MarkSides();
    SetBatCost();
}

void BatSelectParallelTab::SetBatCost() {
    if (TotalCost) TotalCost->SetNum(CostOf(selectBatNumR) + CostOf(selectBatNumL));
}

void BatSelectParallelTab::OnPlayBall() {
    for (BatSelectButtonController* tile : BatSelectButtonControllerList) {
        if (!tile) continue;
        // The listeners go before the tile is told of Play, so the tile's event can no longer
        // reach them.
        tile->myEvent.Clear();
        tile->OnPlayBall();
    }
}

}  // namespace game
