/*
 * Plays whole match results and checks which panels appear, what is saved and how the player gets
 * back to the map. Play loads a fixture scene with settings changed in its JSON, PlayToHome waits
 * on until the Home button can be pressed, and Click, Active and HomeScreen then act on the live
 * scene or look at it. Preferences, ads, locale, clock and screen size are shared by the whole
 * process; SetUp puts them in a known state, and Fresh repeats that between the cases of a table.
 * Scene loads, transitions and ad shows are counted from the trace file in dir_.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "match_ui/lose_tips.h"
#include "match_ui/ui_controller.h"
#include "platform/ads/ads.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "platform/ui/button.h"
#include "result_test_fixture.h"
#include "state/game_manager.h"

namespace game::test {
namespace {

// A result fixture scene played in this process, with the settings of its ResultFixture
// replaced, so each case can look at the panels and the saved state directly.
class ResultFlowTest : public ResultTest {
  protected:
    void SetUp() override {
        ResultTest::SetUp();
        // The sound manager's effects are generated at build time.
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::Ads::Reset();
        // The store starts empty, so firstPlay is missing and a lost match counts as the first one
        // unless the test sets the key.
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        // A fixed clock, like the fixed locale, keeps the results independent of the machine and
        // of the day of the run.
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        sb::Screen::SetSize(270, 480);
    }
    void TearDown() override {
        sb::Ads::Reset();
        sb::SystemInfo::SetLocaleOverride("");
        ResultTest::TearDown();
    }

    // Loads scenes/fixtures/<scene>.json with `settings` over its ResultFixture's, and plays
    // until the result has started.
    // `beforeResult` runs on the first frame, before the fixture hands the result over.
    void Play(const std::string& scene, const nlohmann::json& settings,
              const std::function<void()>& beforeResult = {}) {
        std::string text;
        // A failed ASSERT leaves only Play, not the test that called it, so the test goes on and
        // its own checks then run without the scene.
        ASSERT_TRUE(sb::paths::ReadText("scenes/fixtures/" + scene + ".json", text));
        nlohmann::json doc = nlohmann::json::parse(text);
        // The reference makes the changes land in doc. Settings go into the first component of the
        // fixture object: a key given here replaces the scene's value or is added, and the other
        // keys keep what the scene file says.
        for (auto& o : doc["objects"])
            if (o["name"] == "ResultFixture")
                for (auto it = settings.begin(); it != settings.end(); ++it)
                    o["components"][0][it.key()] = it.value();
        std::string err;
        ASSERT_TRUE(sb::World::LoadSceneFromText(scene, doc.dump(), &err)) << err;
        if (beforeResult) {
            Frames(1);
            beforeResult();
        }
        Seconds(1.5f);
    }

    // A new engine, store and manager for the next case of a table.
    void Fresh() {
        // Preferences are emptied and ads reset here, so a case must make its own settings after
        // this call. SetUp and TearDown stay paired, as the framework's final TearDown belongs to
        // the last SetUp made here.
        TearDown();
        SetUp();
    }

    // Adding 0.5 rounds to the nearest frame; a product such as 35.999 would otherwise be cut to
    // 35.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Looked up anew on each call, because Fresh and scene changes replace the objects. Active and
    // Click take a missing canvas as "not on screen".
    static sb::GameObject* Canvas() { return sb::World::Find("MatchCanvas"); }
    static bool Active(const std::string& path) {
        sb::GameObject* o = Canvas() ? Canvas()->Find(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    // Which screen the home scene opened on: 0 the map, 1 the bat screen, 3 the gym, -1 none.
    static int HomeScreen() {
        auto shown = [](const char* path) {
            sb::GameObject* o = sb::World::Find(path);
            return o && o->activeInHierarchy();
        };
        // The bat screen and the gym are tested before the map, so they win even if the map is
        // active at the same time; 0 means that neither of them is open.
        if (shown("Canvas/WeaponUi")) return 1;
        if (shown("Canvas/GymUi")) return 3;
        return shown("Canvas/MapUi") ? 0 : -1;
    }
    // Presses a button as a tap would; false when it is not on screen.
    static bool Click(const std::string& path) {
        sb::GameObject* o = Canvas() ? Canvas()->Find(path) : nullptr;
        if (!o || !o->activeInHierarchy()) return false;
        auto* b = o->GetComponent<sb::Button>();
        if (!b || !b->IsInteractable()) return false;
        // Invokes the handlers directly, with no touch position, so something drawn over the
        // button would not stop the press. No frame passes inside Click.
        b->onClick.Invoke();
        return true;
    }
    static GameManager* Gm() { return GameManager::Instance(); }
    int TraceCount(const std::string& event, const std::string& key,
                   const std::string& value) const {
        int n = 0;
        // The whole file is read from its start on each call, so tests that look at a single press
        // subtract a count taken before it. A file that cannot be opened gives 0.
        std::ifstream f(dir_ + "/trace.jsonl");
        for (std::string line; std::getline(f, line);) {
            // With exceptions off, a broken line becomes a discarded value and is skipped. In a
            // line of the wanted event, the entry under key must be a string, since value() throws
            // on another type.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == event && j.value(key, "") == value)
                ++n;
        }
        return n;
    }
    int MapLoads() const { return TraceCount("scene", "name", "MapScene"); }
    int TransitionsIn() const { return TraceCount("transition", "state", "in"); }

    // Plays a normal result with no new mission up to its Home button (and any tip card).
    void PlayToHome(const std::string& scene, const nlohmann::json& settings) {
        Play(scene, settings);
        // With the 1.5 s in Play this makes 5.5 s. A new mission would break the wait, because its
        // panel comes before the score and stays until Next is pressed.
        Seconds(4);
    }
};

TEST_F(ResultFlowTest, NoMissionPanelWhenNothingIsNew) {
    // A mission is new when its entry goes from 0 in before to 1 in after. Equal entries, as here,
    // open no panel, and neither does a fall from 1 to 0, which many of the lost matches below
    // use.
    Play("result_normal_win", {{"before", {1, 1, 1, 1}}, {"after", {1, 1, 1, 1}}});
    EXPECT_FALSE(Active("ResultMissionNormal"));
    EXPECT_TRUE(Active("ResultScore"));
    EXPECT_TRUE(Active("Win"));
}

TEST_F(ResultFlowTest, NewMissionOfALostMatchComesFirstThenTheScoreAndTheTips) {
    // Without this key the match would count as the first one lost, and no tip card would come at
    // the end.
    sb::Prefs::SetInt("firstPlay", 1);
    Play("result_normal_lose", {{"before", {0, 0, 0, 0}}, {"after", {0, 0, 1, 0}}});
    EXPECT_TRUE(Active("ResultMissionNormal"));
    EXPECT_FALSE(Active("Win"));
    EXPECT_FALSE(Active("ResultScore"));
    Seconds(1);  // the rows slide in, the new star pops, Next fades in
    ASSERT_TRUE(Click("ResultMissionNormal/ButtonNext"));
    Seconds(1);
    EXPECT_FALSE(Active("ResultMissionNormal"));
    EXPECT_TRUE(Active("ResultScore"));
    Seconds(4);
    EXPECT_TRUE(Active("ResultScore/ButtonHome"));
    EXPECT_TRUE(Active("LoseTipsR1"));
}

TEST_F(ResultFlowTest, CoinsAreTripledOnceWhateverTheirAmount) {
    struct Case {
        int coins;
        int saved;
    };
    // The saved coins are three times the case's, such as 120 to 360. The amounts must stay small,
    // because the board is compared with a plain to_string below: from 334 coins up the tripled
    // value carries a separator, as in 1,002.
    for (Case c : {Case{120, 360}, Case{0, 0}, Case{3, 9}}) {
        Fresh();
        PlayToHome("result_normal_win",
                   {{"coins", c.coins}, {"before", {1, 1, 1, 1}}, {"after", {1, 1, 1, 1}}});
        EXPECT_EQ(Gm()->gameData->coin, c.saved) << c.coins;
        // The balloon rose (it stays, faded out) even for no coins.
        EXPECT_TRUE(Canvas()->Find("ResultScore/FukidashiX3Coin")->activeSelf()) << c.coins;
        EXPECT_EQ(Shown(Canvas()->Find("ResultScore/CoinBoard"), kCoinPlaces),
                  std::to_string(3 * c.coins));
        // A second grant that came after the first check would raise the saved coins during these
        // three seconds.
        Seconds(3);
        EXPECT_EQ(Gm()->gameData->coin, c.saved) << "granted once";
    }
}

TEST_F(ResultFlowTest, FirstLostMatchShowsNoTipsAndStartsTheHomeTutorials) {
    // firstPlay is left unset, and that is what makes this the first match.
    PlayToHome("result_normal_lose", {{"before", {1, 1, 1, 1}}, {"after", {0, 0, 0, 0}}});
    for (const char* card : {"LoseTipsR1", "LoseTipsR2", "LoseTipsL1", "LoseTipsL2"})
        EXPECT_FALSE(Active(card)) << card;
    ASSERT_TRUE(Click("ResultScore/ButtonHome"));
    Seconds(2);
    // The default of -1 tells a key that was never written from one stored as 0, which matters for
    // numShowTutorialMap.
    EXPECT_EQ(sb::Prefs::GetInt("firstPlay", -1), 1);
    EXPECT_EQ(sb::Prefs::GetInt("numShowTutorial", -1), 3);
    EXPECT_EQ(sb::Prefs::GetInt("numShowTutorialMap", -1), 0);
    EXPECT_EQ(Gm()->numBackHomeMode, 0);
    EXPECT_EQ(sb::World::ActiveSceneName(), "MapScene");
}

// lastPos 0 picks an R card, 1 an L card and 2 none, and an open gym picks the card numbered 2,
// which also has the gym button. homeMode uses the numbers of HomeScreen: 1 for the bat screen, 3
// for the gym.
TEST_F(ResultFlowTest, TipCardFollowsTheBatterSideAndTheGymAndItsShortcutChoosesTheScreen) {
    struct Case {
        int lastPos;
        bool gymOpen;
        const char* card;  // null: none
        const char* press;
        int homeMode;
    };
    const Case cases[] = {
        {0, false, "LoseTipsR1", "LoseTipsTxtWeapon/LoseTipsButtonWeapon", 1},
        {0, true, "LoseTipsR2", "LoseTipsTxtGym/LoseTipsButtonGym", 3},
        {1, false, "LoseTipsL1", "LoseTipsTxtWeapon/LoseTipsButtonWeapon", 1},
        {1, true, "LoseTipsL2", "LoseTipsTxtWeapon/LoseTipsButtonWeapon", 1},
        {2, true, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        sb::Prefs::SetInt("firstPlay", 1);
        PlayToHome("result_normal_lose", {{"before", {1, 1, 1, 1}},
                                          {"after", {0, 0, 0, 0}},
                                          {"lastPos", c.lastPos},
                                          {"gymOpen", c.gymOpen}});
        int shown = 0;
        for (const char* card : {"LoseTipsR1", "LoseTipsR2", "LoseTipsL1", "LoseTipsL2"})
            shown += Active(card);
        // The case without a card must leave the loop body here: its card and press are null, and
        // building a std::string from null is undefined behaviour.
        if (!c.card) {
            EXPECT_EQ(shown, 0) << c.lastPos;
            continue;
        }
        EXPECT_EQ(shown, 1) << c.card;
        EXPECT_TRUE(Active(c.card)) << c.card;
        EXPECT_EQ(Active(std::string(c.card) + "/LoseTipsTxtGym/LoseTipsButtonGym"), c.gymOpen)
            << c.card;
        ASSERT_TRUE(Click(std::string(c.card) + "/" + c.press)) << c.card;
        Seconds(2);
        EXPECT_EQ(HomeScreen(), c.homeMode) << c.card;
        EXPECT_EQ(sb::World::ActiveSceneName(), "MapScene") << c.card;
    }
}

TEST_F(ResultFlowTest, LeavingIsLatchedAgainstASecondPressOrATipAndHome) {
    struct Case {
        const char* what;
        std::vector<std::string> presses;
        int homeMode;
    };
    const std::string weapon = "LoseTipsR1/LoseTipsTxtWeapon/LoseTipsButtonWeapon";
    const Case cases[] = {
        {"Home twice", {"ResultScore/ButtonHome", "ResultScore/ButtonHome"}, 0},
        {"tip then Home", {weapon, "ResultScore/ButtonHome"}, 1},
        {"Home then tip", {"ResultScore/ButtonHome", weapon}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        sb::Prefs::SetInt("firstPlay", 1);
        PlayToHome("result_normal_lose", {{"before", {1, 1, 1, 1}}, {"after", {0, 0, 0, 0}}});
        const int loadsBefore = MapLoads(), inBefore = TransitionsIn();
        // No frame runs between the presses, and the result of Click is ignored because the second
        // button may already be off. What counts follows: one transition, one load of the map, and
        // the screen chosen by the first press.
        for (const auto& p : c.presses) Click(p);
        Seconds(2);
        EXPECT_EQ(TransitionsIn() - inBefore, 1) << c.what;
        EXPECT_EQ(MapLoads() - loadsBefore, 1) << c.what;
        EXPECT_EQ(HomeScreen(), c.homeMode) << c.what;
    }
}

TEST_F(ResultFlowTest, RunsAndParallelMatchesOfferNoTips) {
    for (const char* scene : {"result_challenge", "result_parallel"}) {
        Fresh();
        // Rules out the first-match exception, so that a missing card can only come from the kind
        // of match.
        sb::Prefs::SetInt("firstPlay", 1);
        PlayToHome(scene, {{"win", false}, {"before", {1, 1, 1, 1}}, {"after", {1, 1, 1, 1}}});
        // This makes 13.5 s in all, against the 5.5 s after which a normal lost match has its card
        // up, so a late card would be noticed too.
        Seconds(8);
        for (const char* card : {"LoseTipsR1", "LoseTipsR2", "LoseTipsL1", "LoseTipsL2"})
            EXPECT_FALSE(Active(card)) << scene << " " << card;
    }
    // A lost revenge run does.
    Fresh();
    sb::Prefs::SetInt("firstPlay", 1);
    PlayToHome("result_revenge3", {{"before", {1, 1}}, {"after", {0, 0}}});
    Seconds(4);
    EXPECT_TRUE(Active("LoseTipsR1"));
}

TEST_F(ResultFlowTest, NothingOfTheMatchPeeksAboveTheChallengeBoard) {
    // A lost match leaves the UFO gauge up; the challenge board reaches nearly to the top of
    // the screen, the others leave room for the gauge and the win badge above them.
    struct Case {
        const char* scene;
        bool win;
        const char* board;
        bool gaugeStays, badgeStays;
    } cases[] = {
        {"result_challenge", false, "ResultScoreRevenge", false, false},
        {"result_challenge", true, "ResultScoreRevenge", false, false},
        {"result_revenge3", false, "ResultScoreRevenge3", true, false},
        {"result_revenge3", true, "ResultScoreRevenge3", true, true},
        {"result_normal_lose", false, "ResultScore", true, false},
        {"result_normal_win", true, "ResultScore", true, true},
    };
    for (const Case& c : cases) {
        Fresh();
        sb::Prefs::SetInt("firstPlay", 1);
        const bool normal = std::string(c.board) == "ResultScore";
        nlohmann::json settings = {{"win", c.win}};
        if (normal) {
            // The first entry follows win, and before equals after, so no mission panel opens in
            // front of the board.
            settings["before"] = {c.win ? 1 : 0, 1, 1, 1};
            settings["after"] = {c.win ? 1 : 0, 1, 1, 1};
        } else {
            settings["before"] = {1, 1};
            settings["after"] = {1, 1};
        }
        // The gauge is switched on by hand before the result is handed over, so if it is hidden
        // later, the result did it.
        Play(c.scene, settings, [] { Canvas()->Find("EnemyHpGauge")->SetActive(true); });
        Seconds(2);
        const std::string what = std::string(c.scene) + (c.win ? " won" : " lost");
        // Asserted first, because a hidden gauge or badge would prove nothing without the board on
        // screen.
        ASSERT_TRUE(Active(c.board)) << what;
        EXPECT_EQ(Active("EnemyHpGauge"), c.gaugeStays) << what;
        EXPECT_EQ(Active("Win"), c.badgeStays) << what;
    }
}

TEST_F(ResultFlowTest, InterstitialAfterFifteenPitchesThenTheMapWhateverItsOutcome) {
    struct Case {
        int pitches;
        sb::AdOutcome outcome;
        bool shown;
    };
    // 15 pitches bring the ad and 14 do not, which fixes the limit. Failed and Unavailable still
    // leave a show in the trace and lead to the map like the others.
    const Case cases[] = {
        {15, sb::AdOutcome::Finished, true},  {15, sb::AdOutcome::Skipped, true},
        {15, sb::AdOutcome::Failed, true},    {15, sb::AdOutcome::Unavailable, true},
        {14, sb::AdOutcome::Finished, false},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set after Fresh, because Fresh resets the ad service.
        sb::Ads::ForceOutcome(c.outcome);
        const int showsBefore = TraceCount("ad", "action", "show");
        PlayToHome("result_normal_win",
                   {{"pitches", c.pitches}, {"before", {1, 1, 1, 1}}, {"after", {1, 1, 1, 1}}});
        ASSERT_TRUE(Click("ResultScore/ButtonHome"));
        Seconds(0.6f);  // the closing transition
        EXPECT_EQ(TraceCount("ad", "action", "show") - showsBefore, c.shown ? 1 : 0) << c.pitches;
        Seconds(2);
        EXPECT_EQ(sb::World::ActiveSceneName(), "MapScene") << static_cast<int>(c.outcome);
        // The pitch counter starts over even when the ad failed or was unavailable.
        if (c.shown) {
            EXPECT_EQ(Gm()->numBall_forAdInterstitial, 0);
        }
    }
}

TEST_F(ResultFlowTest, InterstitialThatNeverAnswersStillEndsOnTheMap) {
    PlayToHome("result_normal_win",
               {{"pitches", 15}, {"before", {1, 1, 1, 1}}, {"after", {1, 1, 1, 1}}});
    ASSERT_TRUE(Click("ResultScore/ButtonHome"));
    Seconds(0.6f);
    ASSERT_EQ(TraceCount("ad", "action", "show"), 1);
    // The service forgets the show: no finish and no error ever comes.
    sb::Ads::Reset();
    // This stops 1.4 s short of the time limit, counted from the press: 0.6 s plus the limit less
    // 2 s. The 3 s that follow go 1.6 s past it, so the change of scene must fall between the two
    // checks.
    Seconds(UiController::kAdTimeoutSeconds - 2);
    EXPECT_NE(sb::World::ActiveSceneName(), "MapScene");
    Seconds(3);
    EXPECT_EQ(sb::World::ActiveSceneName(), "MapScene");
    // Counted over the whole trace, without a baseline: giving up on the ad must load the map
    // once, not twice.
    EXPECT_EQ(MapLoads(), 1);
}

}  // namespace
}  // namespace game::test
