// The home controller's mission rewards and seven-day reward.
#include "home/screens/map_ui_controller.h"
#include "home/shell/daily_reward_counter.h"
#include "home/shell/home_controller.h"
#include "home/shell/ui_hud_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/system/clock.h"
#include "state/daily_reward_data.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kPresentBat = 13;
}  // namespace

// ----- mission rewards

void HomeController::BindMissionWindow(bool parallel) {
    // Both worlds use the same two window events, so the flag decides which pair of handlers
    // answers. It is called when the window opens and again when a power-up notice closes, since
    // that notice unbinds both.
    WindowUiController* w = uiWindowController;
    if (parallel) {
        Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowMissionParallel);
        Rebind(w->EventOnGetClick, this, &HomeController::MissionIncentiveGetParallel);
    } else {
        Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowMission);
        Rebind(w->EventOnGetClick, this, &HomeController::MissionIncentiveGet);
    }
}

void HomeController::HudOnMission() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    uiSetIsDisable(true);
    BindMissionWindow(false);
    const GameData& g = *gm->gameData;
    uiWindowController->OpenWindowMission(g.starAllNum, g.missionList, gm->GetMissionMasterDatas());
}

void HomeController::HudOnMissionParallel() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    uiSetIsDisable(true);
    BindMissionWindow(true);
    const GameData& g = *gm->gameData;
    uiWindowController->OpenWindowMissionParallel(g.parallelStarAllNum, g.parallelMissionList,
                                                  gm->GetMissionMasterDatasParallel());
}

void HomeController::MissionIncentiveGet() {
    GrantMission(false);
}

void HomeController::MissionIncentiveGetParallel() {
    GrantMission(true);
}

void HomeController::GrantMission(bool parallel) {
    GameManager* gm = Manager();
    if (!gm) return;
    WindowUiController* w = uiWindowController;
    // The window keeps the pressed row separately for each world, and the index must be read
    // against that world's own table.
    const int index = parallel ? w->currentMissionNumParallel : w->currentMissionNum;
    const auto& table =
        parallel ? gm->GetMissionMasterDatasParallel() : gm->GetMissionMasterDatas();
    if (index < 0 || index >= static_cast<int>(table.size())) {
        // A row outside the table grants nothing and is not marked.
        sb::log::Warn("[HomeController] mission row " + std::to_string(index) +
                      " is not in the table");
        return;
    }
    const MissionMasterData& row = table[static_cast<size_t>(index)];
    sb::trace::Emit(
        "mission_grant",
        {{"parallel", parallel}, {"row", index}, {"type", row.type}, {"value", row.value}});
    // A row whose type fits no branch grants nothing but is still marked taken below. That
    // includes "power" in the parallel world and "power2" in the normal one, as each belongs to
    // one world.
    if (row.type == "coin") {
        gm->SetGameDataCoinNum(true, row.value);
        uiHudController->SetCoin(gm->gameData->coin);
    } else if (row.type == "stamina") {
        gm->SetGameDataStaminaMax(row.value);
    } else if (row.type == "power" && !parallel) {
        gm->SetGameDataBatEvolutionEnable(row.value);
        OpenWindowPowerup(row.value);
    } else if (row.type == "power2" && parallel) {
        gm->SetGameDataBatEvolutionEnable2(row.value);
        OpenWindowPowerup2(row.value);
    }
    if (parallel) {
        // The mark is stored before the window is told, and this also happens when a power-up
        // notice has just been opened above.
        gm->SetGameDataMissionIncentiveGetDoneParallel(index);
        w->GetDoneMissionParallel();
    } else {
        gm->SetGameDataMissionIncentiveGetDone(index);
        w->GetDoneMission();
    }
}

void HomeController::OpenWindowPowerup(int numPowerup) {
    WindowUiController* w = uiWindowController;
    // The mission window's close and claim handlers are taken off while the notice is up, so they
    // do not answer during it; CloseWindowPowerup binds them again.
    w->EventOnClose.Clear();
    w->EventOnGetClick.Clear();
    Rebind(w->EventOnClosePowerup, this, &HomeController::CloseWindowPowerup);
    w->OpenWindowPowerup(numPowerup);
}

void HomeController::OpenWindowPowerup2(int numPowerup) {
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnGetClick.Clear();
    Rebind(w->EventOnClosePowerup, this, &HomeController::CloseWindowPowerup2);
    w->OpenWindowPowerup2(numPowerup);
}

void HomeController::CloseWindowPowerup() {
    uiWindowController->EventOnClosePowerup.Clear();
    // The home gates stay closed here, because it is OnCloseWindowMission that opens them.
    BindMissionWindow(false);
}

void HomeController::CloseWindowPowerup2() {
    uiWindowController->EventOnClosePowerup.Clear();
    BindMissionWindow(true);
}

void HomeController::OnCloseWindowMission() {
    uiWindowController->EventOnClose.Clear();
    uiWindowController->EventOnGetClick.Clear();
    uiSetIsDisable(false);
    // Claims made in the window have changed the mission list, so the HUD's alert is worked out
    // again from it.
    if (GameManager* gm = Manager()) uiHudController->SetMissionAlert(gm->gameData->missionList);
}

void HomeController::OnCloseWindowMissionParallel() {
    uiWindowController->EventOnClose.Clear();
    uiWindowController->EventOnGetClick.Clear();
    uiSetIsDisable(false);
    if (GameManager* gm = Manager())
        uiHudController->SetMissionAlertParallel(gm->gameData->parallelMissionList);
}

// ----- the seven-day reward

void HomeController::DueDay(const GameData& g, int& numToday, bool& isGotToday) {
    // Without an earlier claim the calendar starts at day 1 and there is no claim time to compare
    // with the clock.
    if (g.dayGotDailyReward <= 0) {
        numToday = 1;
        isGotToday = false;
        return;
    }
    isGotToday = MapUiController::IsClaimedToday(g, sb::Clock::Now());
    // After three claims, the day shown is 3 if the last one was made today, and 4, still to be
    // claimed, if it was not.
    numToday = isGotToday ? g.dayGotDailyReward : g.dayGotDailyReward + 1;
}

void HomeController::OpenWindowDailyReward() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    uiSetIsDisable(true);
    WindowUiController* w = uiWindowController;
    Rebind(w->EventOnClaimDailyReward, this, &HomeController::OnClaimDailyReward);
    Rebind(w->EventOnClaimDailyRewardx2, this, &HomeController::OnClaimDailyRewardX2);
    Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowDailyReward);
    int numToday = 1;
    bool isGotToday = false;
    DueDay(*gm->gameData, numToday, isGotToday);
    w->OpenWindowDailyReward(numToday, isGotToday);
}

void HomeController::ClaimDailyReward(bool isX2) {
    GameManager* gm = Manager();
    if (!gm) return;
    GameData& g = *gm->gameData;
    // The claim is recorded before the day is read below, so the reward is that of the new claim:
    // the first one reads day 1 and takes days[0]. Swapping the two would look up the previous
    // day.
    gm->SetGameDataDayGotDailyReward();
    const auto& days = DailyRewardData::ListDay;
    const int day = g.dayGotDailyReward;
    if (day >= 1 && day <= static_cast<int>(days.size())) {
        const DailyRewardData& reward = days[static_cast<size_t>(day - 1)];
        // The shift by one doubles the value, so a reward of 100 becomes 200.
        const int amount = isX2 ? reward.value << 1 : reward.value;
        sb::trace::Emit("daily_grant",
                        {{"day", day}, {"x2", isX2}, {"type", reward.type}, {"amount", amount}});
        if (reward.type == DailyRewardData::TYPE_COIN) {
            gm->SetGameDataCoinNum(true, amount);
            uiHudController->SetCoin(g.coin);
        } else if (reward.type == DailyRewardData::TYPE_STAMINA) {
            gm->SetGameDataStamina(amount, true);
        } else if (reward.type == DailyRewardData::TYPE_SWEAT) {
            gm->SetGameDataSweatNum(amount, true);
        } else {
            // Any other type gives the bat, and amount is not used, so a doubled claim gives the
            // same as a single one.
            gm->SetGameDataBatList(kPresentBat, 1);
        }
    } else {
        // A day outside the table grants nothing, but the claim stays recorded and the window
        // steps below still run.
        sb::log::Warn("[HomeController] no seven-day reward for claim " + std::to_string(day));
    }
    WindowUiController* w = uiWindowController;
    // The present window has a close event of its own, so the calendar's EventOnClose stays bound
    // beneath it.
    Rebind(w->EventOnCloseDailyRewardPresent, this,
           &HomeController::OnCloseWindowDailyRewardPresent);
    w->OpenWindowDailyRewardPresent(day, isX2);
    int numToday = 1;
    bool isGotToday = false;
    // Asked again because the claim has changed the record: on the first claim the calendar goes
    // from day 1 open to day 1 taken.
    DueDay(g, numToday, isGotToday);
    w->ResetWindowDailyReward(numToday, isGotToday);
    uiMapController->ResetButtonDailyReward(g);
    if (dailyRewardCounter) dailyRewardCounter->CountStart();
}

void HomeController::OnCloseWindowDailyRewardPresent() {
    // The gates are left closed, since the calendar is closed separately by
    // OnCloseWindowDailyReward.
    uiWindowController->EventOnCloseDailyRewardPresent.Clear();
}

void HomeController::OnCloseWindowDailyReward() {
    uiSetIsDisable(false);
    WindowUiController* w = uiWindowController;
    // The claim handlers go together with the calendar; OpenWindowDailyReward binds all three
    // again.
    w->EventOnClaimDailyReward.Clear();
    w->EventOnClaimDailyRewardx2.Clear();
    w->EventOnClose.Clear();
    uiMapController->ResetButtonDailyReward(*Manager()->gameData);
}

}  // namespace game
