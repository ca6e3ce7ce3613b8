/*
 * Opens the whole home scene and checks what it shows, grants and saves. A test seeds the saved
 * state through sb::Prefs and calls OpenHome; where needed it then presses buttons, invokes events
 * or calls a controller, and lets frames or seconds pass before it reads the result. Results come
 * from the visible objects, the live game data behind g() and gm, and the saved preferences. The
 * seeding has to come before OpenHome, and a test with a case table opens the scene again for each
 * row, so that one row's screen does not carry over into the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "home/shell/home_shell_fixture.h"

namespace game::test {
namespace {

// numBackHomeMode is a one-shot request: the scene picks its screen and footer tab from it, then
// puts it back to 0. Requests and tabs are numbered differently, so the table spells out both:
// request 1 opens the weapon screen on tab 2, while request 3 opens the gym on tab 3.
TEST_F(HomeShellTest, TheSceneOpensOnTheScreenTheMatchAskedForWithItsTab) {
    struct Case {
        int backHome;
        const char* shown;
        int mode;
    };
    const Case cases[] = {
        {0, "Canvas/MapUi", 1}, {1, "Canvas/WeaponUi", 2}, {3, "Canvas/GymUi", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backHome);
        sb::Prefs::SetString("stageList", "1,1,1,1,0,9,9,9,9,9,9,9");
        sb::Prefs::SetInt("lastStage", 5);
        // The request goes in through OpenHome's callback because the scene reads it while
        // opening; set after OpenHome returned, it would come too late to choose the first screen.
        OpenHome([&] { gm->numBackHomeMode = c.backHome; });
        // Counting the active screens, instead of looking at the expected one alone, also catches
        // a second screen left on beneath it.
        int screens = 0;
        for (const char* p : {"Canvas/MapUi", "Canvas/WeaponUi", "Canvas/GymUi"})
            screens += Active(p);
        EXPECT_EQ(screens, 1);
        EXPECT_TRUE(Active(c.shown));
        EXPECT_EQ(footer->modeNum, c.mode);
        EXPECT_EQ(gm->numBackHomeMode, 0);
    }
}

// The battle and weapon tabs are pairs of objects, plain and selected, of which one shows at a
// time. The gym has a third, locked look that replaces both others: in mode 3 with the gym locked,
// neither buttonGym nor buttonGymOn shows, only buttonGymDisable.
TEST_F(HomeShellTest, EachTabShowsItsSelectedLookAndTheGymTabFollowsItsLock) {
    struct Case {
        int mode;
        bool gymOpen;
        // battle, battleOn, weapon, weaponOn, gym, gymOn, gymDisable
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {1, true, {false, true, true, false, true, false, false}},
        {2, true, {true, false, false, true, true, false, false}},
        {3, true, {true, false, true, false, false, true, false}},
        {1, false, {false, true, true, false, false, false, true}},
        {3, false, {true, false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.gymOpen ? " open" : " locked"));
        // The third entry makes the difference for the gym tab: with 1 there the tab is open, with
        // 0 it is locked.
        sb::Prefs::SetString("stageList",
                             c.gymOpen ? "1,1,1,0,9,9,9,9,9,9,9,9" : "1,1,0,9,9,9,9,9,9,9,9,9");
        sb::Prefs::SetInt("numShowTutorialMap", 2);
        OpenHome();
        footer->SetMode(c.mode);
        std::vector<bool> shown;
        // The list names its element type so that the pointers convert to sb::Component*. Its
        // order has to stay that of Case::shown, since the two vectors are compared position by
        // position.
        for (sb::Component* b : std::initializer_list<sb::Component*>{
                 footer->buttonBattle, footer->buttonBattleOn, footer->buttonWeapon,
                 footer->buttonWeaponOn, footer->buttonGym, footer->buttonGymOn,
                 footer->buttonGymDisable})
            shown.push_back(Shown(b));
        EXPECT_EQ(shown, c.shown);
    }
}

// Where each tab rests, from the scene's own layout.
struct TabPlace {
    const char* name;
    float x, y;
};
// Tabs stand 54 units apart around the gym at x = 0. A selected look rests 3 units higher than the
// plain one at the same x, and the plain and locked gym tabs share one place.
constexpr TabPlace kTabPlaces[] = {
    {"ButtonBattle", -108, 0},  {"ButtonBattleOn", -108, 3}, {"ButtonWeapon", -54, 0},
    {"ButtonWeaponOn", -54, 3}, {"ButtonGym", 0, 0},         {"ButtonGymOn", 0, 3},
    {"ButtonGymDisable", 0, 0}, {"ButtonMission", 54, 0},    {"ButtonSetting", 108, 0},
};

// The slide must end at the same places whichever screen the scene opens on and whether or not the
// gym is locked, so the same table of places serves every row.
TEST_F(HomeShellTest, OnEveryArrivalScreenTheFooterSlidesItsTabsInToTheirOwnPlaces) {
    struct Case {
        const char* arrival;
        int backHome;
        bool gymOpen;
    };
    const Case cases[] = {
        {"the map", 0, true},           {"the map, gym locked", 0, false},
        {"a tip to the bats", 1, true}, {"a tip to the bats, gym locked", 1, false},
        {"a tip to the gym", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        sb::Prefs::SetString("stageList",
                             c.gymOpen ? "1,1,1,1,0,9,9,9,9,9,9,9" : "1,1,0,9,9,9,9,9,9,9,9,9");
        // Counted from one, lastStage falls on the 0 entry of the chosen list: the fifth when the
        // gym is open, the third when it is locked.
        sb::Prefs::SetInt("lastStage", c.gymOpen ? 5 : 3);
        sb::Prefs::SetInt("numShowTutorialMap", 2);
        sb::Prefs::SetInt("isGymNew", 1);
        OpenHome([&] { gm->numBackHomeMode = c.backHome; });
        Seconds(1.5f);  // the last tab slides in 0.5 s after the first frame, for 0.3 s
        sb::GameObject* bar = footer->gameObject();
        for (const TabPlace& t : kTabPlaces) {
            sb::GameObject* tab = bar->Find(t.name);
            // A tab has to exist even when it is hidden, so the null check comes before the skip.
            // Only the position of a hidden tab is left unchecked, because which look is active
            // differs from row to row.
            ASSERT_NE(tab, nullptr) << t.name;
            if (!tab->activeSelf()) continue;
            EXPECT_FLOAT_EQ(tab->transform().localPosition.x, t.x) << t.name;
            EXPECT_FLOAT_EQ(tab->transform().localPosition.y, t.y) << t.name;
        }
    }
}

// The hint copies hang under FooterTutorial while the real tabs hang directly under the bar. They
// are therefore compared by canvas rectangle, which also covers the size, and not by local
// position.
TEST_F(HomeShellTest, TheFirstVisitHintsLightCopiesLyingExactlyOverTheirTabs) {
    // The 0 in third place locks the gym, which makes ButtonGymDisable the gym tab the second hint
    // has to cover.
    sb::Prefs::SetString("stageList", "1,1,0,9,9,9,9,9,9,9,9,9");
    OpenHome();
    Seconds(1.5f);
    sb::GameObject* bar = footer->gameObject();
    const char* const pairs[][2] = {{"FooterTutorial/ButtonWeaponImage", "ButtonWeapon"},
                                    {"FooterTutorial/ButtonGymDisable", "ButtonGymDisable"}};
    // The empty part compares the tab object itself; the other two compare its icon and caption,
    // which could be out of place although the outer rectangles agree.
    for (const auto& [copy, tab] : pairs)
        for (const char* part : {"", "/icon", "/caption"}) {
            const sb::Rect a = CanvasRect(bar->Find(std::string(copy) + part));
            const sb::Rect b = CanvasRect(bar->Find(std::string(tab) + part));
            EXPECT_FLOAT_EQ(a.x, b.x) << copy << part;
            EXPECT_FLOAT_EQ(a.y, b.y) << copy << part;
            EXPECT_FLOAT_EQ(a.w, b.w) << copy << part;
            EXPECT_FLOAT_EQ(a.h, b.h) << copy << part;
        }
}

// Until its first Init the footer waits out of sight: behind the all-clear congratulations it
// shows nothing, and comes when the window closes.
TEST_F(HomeShellTest, TheFooterStaysLoweredUntilItsFirstInit) {
    sb::Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,4,0");
    sb::Prefs::SetString("lastDifficultyList", "4,4,4,4,4,4,4,4,4,4,4");
    sb::Prefs::SetInt("lastStage", 11);
    sb::Prefs::SetInt("isReview", 1);
    sb::Prefs::SetInt("numShowTutorialMap", 2);
    OpenHome();
    // The same wait is enough for the tabs to finish sliding in after a normal opening, so tabs
    // still low after it show that the slide has not begun.
    Seconds(1.5f);
    ASSERT_TRUE(Shown(windows->WindowCongratulations));
    for (const char* name : {"ButtonBattleOn", "ButtonWeapon", "ButtonGym", "ButtonGymDisable",
                             "ButtonMission", "ButtonSetting"}) {
        sb::GameObject* tab = footer->gameObject()->Find(name);
        ASSERT_NE(tab, nullptr) << name;
        // The 3 leaves room for ButtonBattleOn, whose resting height is 3 rather than 0: lowered
        // by kLowered it lies at 3 - kLowered, and the plain tabs lie lower still.
        EXPECT_LE(tab->transform().localPosition.y, -FooterController::kLowered + 3) << name;
    }
}

// Each row puts one bat on show, sets the purse relative to its price and calls the handler
// directly. A refused purchase still has an effect: one coin short, bat 2 stays at level 0 but
// becomes lastBat. During a tab switch the handler changes nothing at all, even with 5 coins to
// spare.
TEST_F(HomeShellTest, BatRequestsPayTheirPriceOnlyWhenTheCoinsCoverItAndNeverDuringATabSwitch) {
    enum Handler { Buy, LevelUp, Select };
    struct Case {
        const char* what;
        int coinsOverPrice;  // coins before, relative to the price
        // Level 0 means not owned. The level is written into the saved list as a single character,
        // so a row can start from 0 to 9 only; 10 can appear only as a result.
        int bat, level;      // the bat on show and its level
        Handler handler;
        bool transition;
        int levelAfter, lastBatAfter;
        bool paid;
    };
    const Case cases[] = {
        {"buy with the exact price", 0, 2, 0, Buy, false, 1, 2, true},
        {"buy one coin short", -1, 2, 0, Buy, false, 0, 2, false},
        {"level 9 to 10", 0, 1, 9, LevelUp, false, 10, 1, true},
        {"select a bat not owned", 0, 3, 0, Select, false, 0, 1, false},
        {"buy during a tab switch", 5, 2, 0, Buy, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One digit and one comma per bat put the digit of bat n at index 2 * (n - 1): bat 1 at 0,
        // bat 2 at 2, bat 3 at 4. A two-digit level in the string would shift the entries after
        // it.
        std::string bats = "1,0,0,0,0,0,0,0,0,0,1,1,0";
        bats[2 * (c.bat - 1)] = static_cast<char>('0' + c.level);
        sb::Prefs::SetString("batList", bats);
        sb::Prefs::SetInt("lastBat", 1);
        OpenHome([] { GameManager::Instance()->numBackHomeMode = 1; });
        // The master table must be filled before the row below is indexed with bat - 1.
        ASSERT_FALSE(gm->GetBatMasterDatas().empty());
        const BatMasterData& row = gm->GetBatMasterDatas()[c.bat - 1];
        // CRI_COST holds the price of leaving a level, counted from level 1, so going from 9 to 10
        // costs CRI_COST[8]. Selecting has no price, which leaves 0.
        const int price = c.handler == Buy       ? row.PRICE
                          : c.handler == LevelUp ? row.CRI_COST[c.level - 1]
                                                 : 0;
        // The amount handed over is a difference from the present purse and can be negative. With
        // a price of 100, a purse of 30 and coinsOverPrice -1 it is 69, which makes 99.
        gm->SetGameDataCoinNum(true, price + c.coinsOverPrice - g().coin);
        const int before = g().coin;
        home->uiWeaponController->selectedBatNum = c.bat;
        // Raised by hand after the scene is open, to stand for a tab switch in progress without
        // having to time a real one.
        home->isTransition = c.transition;
        switch (c.handler) {
            case Buy:
                home->OnBatBuy();
                break;
            case LevelUp:
                home->OnBatLevelUp();
                break;
            case Select:
                home->OnBatSelect();
                break;
        }
        EXPECT_EQ(g().batList[c.bat - 1], c.levelAfter);
        EXPECT_EQ(g().lastBat, c.lastBatAfter);
        EXPECT_EQ(g().coin, c.paid ? before - price : before);
        if (c.paid) {
            EXPECT_EQ(Coins(), g().coin);
        }
    }
}

// The window and its backdrop stay up for about 30 frames after the tap, and only then does
// EventOnClose fire. The checks at 29 and at 31 frames enclose that moment with a frame to spare
// on either side.
TEST_F(HomeShellTest, AClosingEndsHalfASecondLaterOnceWhateverIsTappedMeanwhile) {
    OpenHome();
    int closed = 0;
    windows->EventOnClose.Add([&] { ++closed; });
    windows->OpenWindowGym();
    EXPECT_TRUE(Shown(windows->BlackAlpha));
    EXPECT_TRUE(Shown(windows->WindowGym));
    Seconds(0.6f);
    Press(windows->WindowGym->ButtonClose);
    // The second tap falls inside the running closing and must not start another one.
    Press(windows->WindowGym->ButtonClose);
    Frames(29);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Shown(windows->WindowGym));
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(windows->WindowGym));
    EXPECT_FALSE(Shown(windows->BlackAlpha));
    // A second closing started by the extra tap would have ended within this second and raised the
    // count to 2.
    Seconds(1);
    EXPECT_EQ(closed, 1);
}

// Windows share one backdrop and one EventOnClose. Closing the quit window therefore notifies the
// listener meant for the gym window and removes the backdrop, while the gym window itself stays
// open.
TEST_F(HomeShellTest, TheQuitWindowOverAnotherWindowHandsTheSharedCloseToTheOneBeneath) {
    OpenHome();
    int gymClosed = 0;
    // Whatever the scene subscribed is dropped first, so that the shared event reaches the
    // counting listener alone.
    windows->EventOnClose.Clear();
    windows->EventOnClose.Add([&] { ++gymClosed; });
    windows->OpenWindowGym();
    Seconds(0.6f);
    windows->OpenWindowQuit();
    auto* backdrop = windows->BlackAlpha->gameObject()->GetComponent<sb::CanvasGroup>();
    EXPECT_LT(backdrop->alpha(), 0.2f);  // the fade starts again from 0
    EXPECT_TRUE(windows->isQuitShow);
    Seconds(0.6f);
    Press(windows->WindowQuit->ButtonNo);
    // The flag falls at the tap itself, before the closing has run its course; EventOnClose
    // follows only in the wait below.
    EXPECT_FALSE(windows->isQuitShow);
    Seconds(0.6f);
    // The gym help's listener ran although it stays open, over no backdrop.
    EXPECT_EQ(gymClosed, 1);
    EXPECT_TRUE(Shown(windows->WindowGym));
    EXPECT_FALSE(Shown(windows->BlackAlpha));
    EXPECT_FALSE(Shown(windows->WindowQuit));
}

// Only the opening differs from the other windows: no backdrop is raised. The closing takes the
// common road and fires EventOnClose, which hides a backdrop that something else left up; the
// failed-answer cases in the ranking tests rely on that.
TEST_F(HomeShellTest, TheErrorWindowShowsWithoutABackdropAndItsClosingStillHidesOne) {
    OpenHome();
    int closed = 0;
    windows->EventOnClose.Add([&] { ++closed; });
    windows->OpenWindowError();
    EXPECT_TRUE(Shown(windows->WindowErrorNotice));
    EXPECT_FALSE(Shown(windows->BlackAlpha));
    Seconds(0.6f);
    Press(windows->WindowErrorNotice->ButtonOk);
    Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(windows->WindowErrorNotice));
}

TEST_F(HomeShellTest, TheOneTimeWindowsSaveTheirFlagBeforeShowingAndReviewOpensTheStoreEachTime) {
    OpenHome();
    int links = 0;
    // Adding the comparison counts one for each "link" event. The observer refers to the local
    // counter, so it is taken off again before the test ends.
    sb::trace::SetObserver([&](std::string_view event, auto) { links += event == "link"; });
    EXPECT_EQ(gm->AllClear(), 0);
    windows->OpenWindowCongratulations();
    // Read straight after the opening call, with no frame in between: the flag is saved by showing
    // the window, not by closing it.
    EXPECT_EQ(sb::Prefs::GetInt("allClear", 0), 1);
    Seconds(0.6f);
    Press(windows->WindowCongratulations->ButtonClose);
    Seconds(0.6f);
    windows->OpenWindowRategame();
    EXPECT_EQ(sb::Prefs::GetInt("isReview", 0), 1);
    Press(windows->WindowRategame->ButtonReview);
    // The button does not close its window, so a second press opens the store once more.
    Press(windows->WindowRategame->ButtonReview);
    sb::trace::SetObserver(nullptr);
    EXPECT_EQ(links, 2);
    EXPECT_TRUE(Shown(windows->WindowRategame));
}

// Ten is the maximum here, so the countdown is hidden at first. Taking one away brings it up and
// leaves 9 on the gauge.
TEST_F(HomeShellTest, TheHeaderFollowsTheStaminaAndHidesTheCountdownAtTheMaximum) {
    sb::Prefs::SetInt("stamina", 10);
    OpenHome();
    sb::GameObject* count = hud->headerController->staminaCountController->gameObject();
    Frames(1);
    EXPECT_FALSE(count->activeSelf());
    gm->SetGameDataStamina(1, false);
    Frames(1);
    EXPECT_TRUE(count->activeSelf());
    EXPECT_EQ(hud->headerController->staminaGaugeController->NumStamina1Con->shown(), 9);
}

// Presses GET on `row` of the open mission window of the given world.
void PressGet(WindowMissionController* w, int row) {
    // A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_NE(w, nullptr);
    // EventOnGetClick carries no argument, so the row travels through currentMissionNum and has to
    // be set before the event.
    w->currentMissionNum = row;
    w->EventOnGetClick.Invoke();
}

// A reward type counts only in its own world: "power" in the normal table, "power2" in the
// parallel one. In the wrong table, or with an unknown type, nothing is granted, yet the row still
// goes from 1 to 2 and cannot be claimed again.
TEST_F(HomeShellTest, AMissionRewardGrantsByItsTypeInItsOwnWorldAndItsRowIsTakenWhateverTheType) {
    struct Case {
        const char* what;
        bool parallel;
        int row;
        const char* retype;  // replaces the row's type when given
        // Totals after the claim, starting from 500 coins, 3 stamina and a maximum of 10. The coin
        // row gives 1000 in the normal world and 3000 in the parallel one; the stamina row adds
        // one to both the value and the maximum.
        int coin, stamina, staminaMax;
        int evolution1, evolution2;  // bat 1's first and second power-up
        int picture;                 // the notice's picture shown, 0 none
    };
    const Case cases[] = {
        {"coin", false, 0, nullptr, 1500, 3, 10, 0, 0, 0},
        {"stamina raises both", false, 1, nullptr, 500, 4, 11, 0, 0, 0},
        {"power", false, 3, nullptr, 500, 3, 10, 1, 0, 1},
        {"power2", true, 1, nullptr, 500, 3, 10, 0, 1, 1},
        {"parallel coin", true, 0, nullptr, 3500, 3, 10, 0, 0, 0},
        {"power in the parallel table", true, 0, "power", 500, 3, 10, 0, 0, 0},
        {"power2 in the normal table", false, 3, "power2", 500, 3, 10, 0, 0, 0},
        {"unknown", false, 0, "gem", 500, 3, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The claim of the previous row was saved, so without this the next one would start with
        // its coins and taken missions.
        sb::Prefs::DeleteAll();
        sb::Prefs::SetString("missionList", "1111");
        sb::Prefs::SetString("parallelMissionList", "1111");
        sb::Prefs::SetInt("coin", 500);
        sb::Prefs::SetInt("stamina", 3);
        OpenHome();
        ReadWithMissions();
        auto& table = c.parallel ? gm->MissionMasterDatasParallel : gm->MissionMasterDatas;
        // The type is replaced after the tables are read and before the window opens, so the claim
        // meets the changed row.
        if (c.retype) table[static_cast<size_t>(c.row)].type = c.retype;
        if (c.parallel)
            hud->EventOnMissionParallel.Invoke();
        else
            hud->EventOnMission.Invoke();
        Seconds(0.6f);
        PressGet(c.parallel ? windows->WindowMissionParallel : windows->WindowMission, c.row);
        Frames(1);
        EXPECT_EQ(g().coin, c.coin);
        EXPECT_EQ(Coins(), c.coin);
        EXPECT_EQ(g().stamina, c.stamina);
        EXPECT_EQ(g().staminaMax, c.staminaMax);
        EXPECT_EQ(g().batEvolutionList[0], c.evolution1);
        EXPECT_EQ(g().batEvolutionList2[0], c.evolution2);
        const auto& states = c.parallel ? g().parallelMissionList : g().missionList;
        EXPECT_EQ(states[static_cast<size_t>(c.row)], 2);
        // The saved list has one character per row and no commas, so the row number is also the
        // index into the string.
        EXPECT_EQ(sb::Prefs::GetString(c.parallel ? "parallelMissionList" : "missionList", "")
                      .substr(static_cast<size_t>(c.row), 1),
                  "2");
        WindowPowerup* notice = c.parallel ? windows->windowPowerup2 : windows->windowPowerup;
        ASSERT_NE(notice, nullptr);
        // The notice appears only for a power-up that was really granted; a misplaced "power" must
        // not announce one.
        EXPECT_EQ(Shown(notice), c.picture != 0);
        if (c.picture) {
            EXPECT_EQ(notice->Bat1->activeSelf(), c.picture == 1);
            EXPECT_EQ(notice->Bat2->activeSelf(), c.picture == 2);
            EXPECT_EQ(notice->Bat3->activeSelf(), c.picture == 3);
        }
    }
}

// Rows 0 and 3 can be claimed. The power-up in row 3 opens a notice on top, and until that closes
// isDisable makes the mission window ignore GET.
TEST_F(HomeShellTest, APowerUpNoticeGatesTheMissionWindowAndTheBadgeWaitsForItsClosing) {
    sb::Prefs::SetString("missionList", "1001");
    sb::Prefs::SetInt("coin", 500);
    OpenHome();
    ReadWithMissions();
    EXPECT_TRUE(Shown(footer->AlertBadge));
    Press(footer->buttonMission);
    Seconds(0.6f);
    WindowMissionController* w = windows->WindowMission;
    PressGet(w, 3);
    Frames(1);
    EXPECT_TRUE(w->isDisable);
    // GET beneath the notice does nothing.
    PressGet(w, 0);
    EXPECT_EQ(g().coin, 500);
    Press(windows->windowPowerup->ButtonClose);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(windows->windowPowerup));
    EXPECT_FALSE(w->isDisable);
    PressGet(w, 0);
    EXPECT_EQ(g().coin, 1500);
    // Both rewards are taken by now, but the badge is refreshed only when the mission window
    // closes.
    EXPECT_TRUE(Shown(footer->AlertBadge));
    Press(w->ButtonClose);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(w));
    EXPECT_FALSE(Shown(footer->AlertBadge));
    // The home answers taps again.
    EXPECT_FALSE(footer->isDisable);
}

// The saved dates put day 1 as claimed and the next claim at midnight. The clock is then moved
// across that moment with the calendar open, and both the calendar and the button behind it must
// switch without being reopened.
TEST_F(HomeShellTest, MidnightTurnsTheWaitingButtonAndTheOpenCalendarToTheNextClaim) {
    sb::Prefs::SetInt("dayGotDailyReward", 1);
    sb::Prefs::SetString("dateGotDailyReward", "2026-12-26T08:00:00");
    sb::Prefs::SetString("dateNextDailyReward", "2026-12-27T00:00:00");
    sb::Prefs::SetInt("stamina", 10);
    OpenHome();
    Frames(1);
    EXPECT_TRUE(hub->ButtonDailyRewardWait->gameObject()->activeSelf());
    EXPECT_FALSE(hub->ButtonDailyReward->gameObject()->activeSelf());
    DailyRewardCounter* counter = home->dailyRewardCounter;
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->nextRestTimeButtonWait, nullptr);
    hub->EventOnDailyReward.Invoke();
    Seconds(0.6f);
    WindowDailyReward* w = windows->windowDailyReward;
    ASSERT_TRUE(Shown(w));
    EXPECT_FALSE(w->ButtonClaim->gameObject()->activeSelf());
    double midnight = 0;
    ASSERT_TRUE(sb::Clock::ParseIso("2026-12-27T00:00:00", midnight));
    // Lands 29.5 seconds before midnight. The half second keeps the following frame from crossing
    // a whole second, so both countdowns read 29 and not 28 or 30.
    sb::Clock::Advance(midnight - sb::Clock::Now() - 29.5);
    Frames(1);
    // 00:00:29 on both countdowns.
    for (NextRestTime* n : {counter->nextRestTimeButtonWait, counter->nextRestTimeWindow}) {
        EXPECT_EQ(n->NumS10->shown(), 2);
        EXPECT_EQ(n->NumS1->shown(), 9);
        EXPECT_EQ(n->NumM1->shown(), 0);
    }
    // With a little under 29.5 seconds left, 31 seconds pass midnight by about a second and a
    // half.
    sb::Clock::Advance(31);
    Frames(1);
    EXPECT_TRUE(w->ButtonClaim->gameObject()->activeSelf());
    EXPECT_TRUE(hub->ButtonDailyReward->gameObject()->activeSelf());
    EXPECT_FALSE(hub->ButtonDailyRewardWait->gameObject()->activeSelf());
    // Day 2 claimed in the same window: five stamina past the maximum.
    Press(w->ButtonClaim);
    Frames(1);
    EXPECT_EQ(g().dayGotDailyReward, 2);
    EXPECT_EQ(g().stamina, 15);
    EXPECT_EQ(sb::Prefs::GetInt("dayGotDailyReward", 0), 2);
}

}  // namespace
}  // namespace game::test
