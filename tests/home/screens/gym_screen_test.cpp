/*
 * Drives the gym screen inside a small test scene: buttons are pressed by invoking their events,
 * time passes by running frames, and results are read from the game record, the store and the
 * digits on screen. OpenGym seeds and loads the record before Init reads it; Show and Leave then
 * repeat entering and leaving the screen. Production adds sweat while frames run, so the sweat
 * checks either let no frame pass between two readings, count the productions, or use bounds that
 * a few periods cannot reach.
 */
#include "home/screens/ad_fukidashi_long.h"
#include "home/screens/gym_ui_controller.h"
#include "home/screens/sweat_make_counter.h"
#include "home/screens/unit_hp_atk.h"
#include "home/screens/unit_level_panel.h"
#include "home_screens_fixture.h"
#include "platform/ui/button.h"
#include "state/ad_listener.h"

namespace game::test {
namespace {

// The order matches the level array in EachPanelShowsThePriceRowOfItsLevel, which pairs the two by
// index.
const char* kPanels[] = {"HpUnit", "AtkUnit", "TimeUnit", "GymUnit"};

class GymScreenTest : public HomeScreensTest {
  protected:
    void OpenGym(Seed seed, bool introduced = true) {
        // emplace leaves an existing key alone, so a value given by the test wins over these
        // defaults.
        if (introduced) seed.emplace("isGymNew", 1);
        seed.emplace("stageList", "1,1,1,1,0,9,9,9,9,9,9,9");
        Open("home/gym", "GymUi", seed);
        gym = Comp<GymUiController>("GymUi");
        // Both counters are attached before Show, so that nothing raised from Init onwards is
        // lost.
        gym->EventOpenWindow.Add([this] { ++windows; });
        gym->EventOnLevelUp.Add([this] { ++levelUps; });
        Show();
    }
    void Show() {
        gym->gameObject()->SetActive(true);
        gym->Init(d());
    }
    void Leave() {
        gym->OnHide();
        gym->gameObject()->SetActive(false);
    }
    // Reads the price from whichever of the two buttons is active. Places that are hidden add
    // nothing, so a price of 45 reads "45" without leading zeros and can be compared with
    // std::to_string.
    static std::string Price(const std::string& panel, const char* currency) {
        const std::string b = Shown("GymUi/" + panel + "/ButtonLevelUp")
                                  ? "GymUi/" + panel + "/ButtonLevelUp"
                                  : "GymUi/" + panel + "/ButtonLevelUpDIsable";
        std::string s;
        for (const char* p : {"100000", "10000", "1000", "100", "10", "1"})
            s += Digits(b, {(std::string("Num") + currency + p).c_str()});
        return s;
    }
    // Invokes the event directly, without a tap on the screen, so a test can also send a request
    // while the screen is busy.
    void PressLevelUp(const char* panel) {
        Comp<sb::Button>(std::string("GymUi/") + panel + "/ButtonLevelUp")->onClick.Invoke();
    }
    // The bonus bubble's button, as the player taps it.
    void PressBubble() { Comp<sb::Button>("GymUi/SweatBonusAd/ButtonAd")->onClick.Invoke(); }
    void OfferBonus() {
        gym->ShowBonus();
        Seconds(1.1f);  // the advertising service is ready one second after it starts
    }

    GymUiController* gym = nullptr;
    int windows = 0, levelUps = 0;
};

TEST_F(GymScreenTest, EachPanelShowsThePriceRowOfItsLevel) {
    OpenGym({{"gymLvHp", 0}, {"gymLvAtk", 37}, {"gymLvTime", 99}, {"gymLvGym", 1}});
    const auto& rows = gm->SweatMasterDatas;
    // Levels 0 to 99 each have a row; level 100 is the top and has no price. The size is asserted
    // first because the loop indexes up to row 99.
    ASSERT_EQ(rows.size(), 100u);
    const int levels[] = {0, 37, 99, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kPanels[i]);
        EXPECT_EQ(Price(kPanels[i], "Coin"), std::to_string(rows[levels[i]].coin));
        EXPECT_EQ(Price(kPanels[i], "Sweat"), std::to_string(rows[levels[i]].sweat));
    }
}

TEST_F(GymScreenTest, ALevelUpPaysBothCurrenciesAndRaisesTheLevel) {
    struct Case {
        const char* panel;
        const char* key;
        int GameData::*level;
        int from;
    };
    // HpUnit and GymUnit are not seeded below: a new record starts with HP at 0 and Gym at 1.
    const Case cases[] = {{"HpUnit", "gymLvHp", &GameData::gymLvHp, 0},
                          {"AtkUnit", "gymLvAtk", &GameData::gymLvAtk, 12},
                          {"TimeUnit", "gymLvTime", &GameData::gymLvTime, 50},
                          {"GymUnit", "gymLvGym", &GameData::gymLvGym, 1}};
    OpenGym({{"coin", 10000000}, {"sweat", 10000000}, {"gymLvAtk", 12}, {"gymLvTime", 50}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const SweatMasterData row = gm->SweatMasterDatas[c.from];
        // No frame runs between these readings and the checks after the press, so production
        // cannot change the sweat and the difference is exactly the price.
        const int coin = d().coin, sweat = d().sweat, before = levelUps;
        PressLevelUp(c.panel);
        EXPECT_EQ(d().*c.level, c.from + 1);
        EXPECT_EQ(sb::Prefs::GetInt(c.key), c.from + 1);
        EXPECT_EQ(d().coin, coin - row.coin);
        EXPECT_EQ(d().sweat, sweat - row.sweat);
        EXPECT_EQ(levelUps, before + 1);
        // A second request before the animation ends is not taken.
        PressLevelUp(c.panel);
        EXPECT_EQ(d().*c.level, c.from + 1);
        // Outlasts the level-up animation, after which requests are taken again.
        Seconds(1.3f);
        PressLevelUp(c.panel);
        EXPECT_EQ(d().*c.level, c.from + 2);
        Seconds(1.3f);
    }
}

TEST_F(GymScreenTest, TheLastLevelShowsMaxAndTakesNoMoreLevelUps) {
    OpenGym({{"coin", 10000000}, {"sweat", 10000000}, {"gymLvHp", 99}, {"gymLvGym", 99}});
    PressLevelUp("HpUnit");
    // The animation of one panel blocks the others too, so the Gym level stays at 99 until the
    // wait below.
    PressLevelUp("GymUnit");  // held by the HP animation
    EXPECT_EQ(d().gymLvHp, 100);
    EXPECT_EQ(d().gymLvGym, 99);
    Seconds(1.3f);
    PressLevelUp("GymUnit");
    EXPECT_EQ(d().gymLvGym, 100);
    Seconds(1.5f);
    for (const char* p : {"HpUnit", "GymUnit"}) {
        EXPECT_TRUE(Shown(std::string("GymUi/") + p + "/LevelMax"));
        EXPECT_FALSE(Shown(std::string("GymUi/") + p + "/ButtonLevelUp"));
        // At the top the panel has no listener left for its level-up event, so a press on it could
        // not reach the controller.
        EXPECT_EQ(Comp<UnitLevelPanel>(std::string("GymUi/") + p)->EventLevelUp.Count(), 0);
    }
    const int coin = d().coin;
    // Calls the controller past the panel. Level 100 would index one row beyond the table, so the
    // controller itself has to refuse.
    gym->OnLevelUpHp();  // a stray request at the last level
    EXPECT_EQ(d().gymLvHp, 100);
    EXPECT_EQ(d().coin, coin);
}

TEST_F(GymScreenTest, ALevelOutsideThePriceTableIsNotPaidPastIt) {
    // The saved level is repaired on load; one that goes wrong in memory must still not be paid.
    OpenGym({{"coin", 10000}, {"sweat", 10000}});
    d().gymLvTime = -3;
    // Init runs again to make the panels pick up the changed level.
    Show();
    EXPECT_TRUE(Shown("GymUi/TimeUnit/ButtonLevelUpDIsable"));
    gym->OnLevelUpTime();
    EXPECT_EQ(d().gymLvTime, -3);
    EXPECT_EQ(d().coin, 10000);
}

TEST_F(GymScreenTest, TheFirstVisitOpensTheWindowAfterASecondAndStartsOnClosing) {
    OpenGym({{"sweat", 10}}, false);
    // The screen is held disabled until the introduction window opens.
    EXPECT_TRUE(gym->isDisable);
    const SweatMasterData& row0 = gm->SweatMasterDatas[0];
    const SweatMasterData& row1 = gm->SweatMasterDatas[1];
    EXPECT_EQ(Price("HpUnit", "Coin"), std::to_string(row0.coin));
    EXPECT_EQ(Price("GymUnit", "Coin"), std::to_string(row1.coin));
    Seconds(0.9f);
    EXPECT_EQ(windows, 0);
    Seconds(0.2f);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(gym->isDisable);
    // Long enough for two periods of 5 s, yet the total stays at 10 because production has not
    // started.
    Seconds(10);
    EXPECT_EQ(d().sweat, 10);
    // Reads 30:00. The countdown shows its zeros, unlike the prices, and it has not moved during
    // the wait.
    EXPECT_EQ(Digits("GymUi/NextSweatBonusCount", {"NumCountMinute10", "NumCountMinute1",
                                                   "NumCountSecond10", "NumCountSecond1"}),
              "3000");
    // The help button does nothing before the introduction.
    Comp<sb::Button>("GymUi/ButtonHelp")->onClick.Invoke();
    EXPECT_EQ(windows, 1);
    // Takes the place of closing the window: it marks the gym as introduced and starts both
    // production and the 1800 s bonus wait.
    gym->FitstStart(d());
    EXPECT_EQ(sb::Prefs::GetInt("isGymNew"), 1);
    EXPECT_EQ(d().sweatBonusRestTime, 1800);
    Seconds(5.1f);
    EXPECT_EQ(d().sweat, 11);
    Comp<sb::Button>("GymUi/ButtonHelp")->onClick.Invoke();
    EXPECT_EQ(windows, 2);
}

TEST_F(GymScreenTest, LeavingWithinTheFirstSecondOpensNoWindow) {
    OpenGym({}, false);
    Seconds(0.5f);
    Leave();
    Seconds(2);
    EXPECT_EQ(windows, 0);
    Show();
    // A fresh visit waits the full second again. Had the half second of the first visit been kept,
    // the window would open within these 0.9 s.
    Seconds(0.9f);
    EXPECT_EQ(windows, 0);
    Seconds(0.2f);
    EXPECT_EQ(windows, 1);
}

TEST_F(GymScreenTest, AFinishedAdvertisementPaysTheBonusAtTheLevelOfPayment) {
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    OpenGym({{"sweat", 1000}, {"gymLvGym", 37}, {"coin", 10000000}});
    OfferBonus();
    const auto bubbleDigits = [] {
        return Digits("GymUi/SweatBonusAd", {"NumCoin100000", "NumCoin10000", "NumCoin1000",
                                             "NumCoin100", "NumCoin10", "NumCoin1"});
    };
    // 180 * 37 = 6660, fixed when the bonus was offered.
    EXPECT_EQ(bubbleDigits(), "6660");
    // A Gym level-up while offered does not change the amount on the bubble.
    PressLevelUp("GymUnit");
    EXPECT_EQ(bubbleDigits(), "6660");
    Seconds(1.5f);
    // Read after the level-up, so its sweat price is already taken off.
    const int sweat = d().sweat;
    int productions = 0;
    Comp<SweatMakeCounter>("GymUi")->EventOnGetSweat.Add([&] { ++productions; });
    PressBubble();
    Seconds(1);
    EXPECT_FALSE(Shown("GymUi/SweatBonusAd/ButtonAd"));  // paying out
    Seconds(1.5f);
    // Payment uses the level now reached, 180 * 38 = 6840, not the 6660 on the bubble. Each
    // production during the wait adds 38 more and is counted by the listener.
    EXPECT_EQ(d().sweat, sweat + 180 * 38 + 38 * productions);
    EXPECT_FALSE(gym->isEnableBonus);
    EXPECT_FALSE(Shown("GymUi/SweatBonusAd"));
    EXPECT_TRUE(Shown("GymUi/NextSweatBonusCount"));
    // The new wait has already ticked below 30:00.
    EXPECT_EQ(Digits("GymUi/NextSweatBonusCount", {"NumCountMinute10", "NumCountMinute1"}), "29");
}

TEST_F(GymScreenTest, ASkippedOrFailedAdvertisementPaysNothingAndKeepsTheOffer) {
    OpenGym({{"sweat", 1000}, {"gymLvGym", 1}});
    OfferBonus();
    for (sb::AdOutcome outcome : {sb::AdOutcome::Skipped, sb::AdOutcome::Failed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        sb::Ads::ForceOutcome(outcome);
        PressBubble();
        Seconds(1.5f);
        // The bonus at level 1 is 180. Production adds 1 per 5 s and cannot reach that here, so a
        // total under 1180 proves that nothing was paid.
        EXPECT_LT(d().sweat, 1000 + 180);
        EXPECT_TRUE(gym->isEnableBonus);
        EXPECT_TRUE(Shown("GymUi/SweatBonusAd/ButtonAd"));
    }
    // Asked again on the next press.
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    PressBubble();
    Seconds(2.5f);
    EXPECT_GE(d().sweat, 1000 + 180);
    EXPECT_FALSE(gym->isEnableBonus);
}

TEST_F(GymScreenTest, AnAdvertisementThatIsNotReadyShowsTheNoticeAndKeepsTheOffer) {
    sb::Ads::ForceOutcome(sb::AdOutcome::Unavailable);
    OpenGym({{"sweat", 1000}});
    OfferBonus();
    PressBubble();
    EXPECT_TRUE(Shown("GymUi/AdNotReadyYet"));
    Seconds(2);
    // Exactly one listener must remain after the refused press: with none the next press would do
    // nothing, with two it would be handled twice.
    EXPECT_EQ(Comp<AdFukidashiLong>("GymUi/SweatBonusAd")->EventOnClickAd.Count(), 1);
    EXPECT_TRUE(gym->isEnableBonus);
    EXPECT_LT(d().sweat, 1180);
}

// Another offer's advertisement never pays the sweat bonus.
class OtherOffer : public AdListener {
  public:
    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string&, AdResult r) override { finished = r == AdResult::Finished; }
    bool finished = false;
};

TEST_F(GymScreenTest, AnotherOffersAdvertisementDoesNotPayTheBonus) {
    sb::Ads::ForceOutcome(sb::AdOutcome::Finished);
    OpenGym({{"sweat", 1000}});
    gym->ShowBonus();
    PressBubble();  // the service is not ready yet: the gym stays a listener
    EXPECT_TRUE(Shown("GymUi/AdNotReadyYet"));
    Seconds(1.1f);
    OtherOffer other;
    // Removing first ensures that the listener is registered once.
    sb::Ads::RemoveListener(&other);
    sb::Ads::AddListener(&other);
    sb::Ads::Show(GameManager::placementId);
    Seconds(2);
    // The listener lives on this test's stack, so it has to be taken off before the test returns.
    sb::Ads::RemoveListener(&other);
    EXPECT_TRUE(other.finished);
    // The gym heard the same finish but had not started that advertisement, so it must neither pay
    // nor withdraw its offer.
    EXPECT_LT(d().sweat, 1180);
    EXPECT_TRUE(gym->isEnableBonus);
}

TEST_F(GymScreenTest, ReturningWhileTheBonusIsOfferedShowsTheBubbleAtOnce) {
    // With no wait left, the bonus is on offer as soon as the screen opens.
    OpenGym({{"sweatBonusRestTime", 0}});
    EXPECT_TRUE(Shown("GymUi/SweatBonusAd"));
    Leave();
    Show();
    EXPECT_TRUE(Shown("GymUi/SweatBonusAd"));
    EXPECT_FALSE(Shown("GymUi/NextSweatBonusCount"));
}

}  // namespace
}  // namespace game::test
