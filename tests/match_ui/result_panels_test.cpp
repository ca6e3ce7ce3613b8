#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/sound_data.h"
#include "match_ui/result_score_controller.h"
#include "match_ui/result_score_parallel.h"
#include "match_ui/result_score_revenge3.h"
#include "match_ui/result_score_revenge_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "result_test_fixture.h"

namespace game::test {
namespace {

using ResultPanelsTest = ResultTest;

// What a panel raised while it ran, in frames since its start.
struct PanelRun {
    int x3Coin = -1, x3CoinCount = 0;
    int showButtonHome = -1;
    int goHome = 0;
};

// `r` outlives the panel's events, which keep writing into it.
void Watch(PanelRun& r, ResultScorePanel* panel, const std::function<void()>& start, int frames) {
    const auto t0 = sb::Time::frameCount();
    panel->x3CoinEvent.Add([&] {
        r.x3Coin = static_cast<int>(sb::Time::frameCount() - t0);
        ++r.x3CoinCount;
    });
    panel->EventOnShowButtonHome.Add(
        [&] { r.showButtonHome = static_cast<int>(sb::Time::frameCount() - t0); });
    panel->goHomeEvent.Add([&] { ++r.goHome; });
    start();
    for (int i = 0; i < frames; ++i) sb::Engine::Frame(1.0 / 60.0);
}

TEST_F(ResultPanelsTest, NormalPanelUsesTheLongStripOnlyForAnExtendedMatch) {
    struct Case {
        int balls;
        bool plus;
    };
    for (Case c : {Case{20, false}, Case{21, true}, Case{25, true}, Case{1, false}}) {
        sb::GameObject* o = Instantiate("match_ui/result_score");
        auto* panel = o->GetComponent<ResultScoreController>();
        sb::GameObject* strip = o->Find("TimingBoard");
        sb::GameObject* plus = o->Find("TimingBoardPlus");
        EXPECT_FLOAT_EQ(strip->transform().localPosition.x, 232);
        EXPECT_FLOAT_EQ(plus->transform().localPosition.x, 270);
        EXPECT_FLOAT_EQ(o->Find("CoinBoard")->transform().localPosition.x, 232);
        panel->SetAndShowScore(std::vector<std::string>(c.balls, "p"), 20, false);
        Frames(30);
        EXPECT_EQ(plus->activeSelf(), c.plus) << c.balls;
        EXPECT_EQ(strip->activeSelf(), !c.plus) << c.balls;
        EXPECT_FLOAT_EQ((c.plus ? plus : strip)->transform().localPosition.x, 0) << c.balls;
        EXPECT_FLOAT_EQ(o->Find("CoinBoard")->transform().localPosition.x, 0) << c.balls;
        sb::World::Destroy(o);
        Frames(1);
    }
}

TEST_F(ResultPanelsTest, EveryPanelEndsWithTheBalloonAndACentredHomeThatLeavesOnce) {
    struct Case {
        const char* templ;
        std::function<void(sb::GameObject*)> start;
        bool showButtonHome;
    };
    RevengeScoreData run;
    run.AllBall = 3;
    run.Score = 10;
    ParallelScoreData parallel;
    const Case cases[] = {
        {"match_ui/result_score",
         [](sb::GameObject* o) {
             o->GetComponent<ResultScoreController>()->SetAndShowScore({"p", "t"}, 0, false);
         },
         true},
        {"match_ui/result_score_revenge3",
         [&](sb::GameObject* o) { o->GetComponent<ResultScoreRevenge3>()->SetAndShowScore(run); },
         true},
        {"match_ui/result_score_parallel",
         [&](sb::GameObject* o) {
             o->GetComponent<ResultScoreParallel>()->SetAndShowScore(parallel);
         },
         false},
        {"match_ui/result_score_revenge",
         [&](sb::GameObject* o) {
             o->GetComponent<ResultScoreRevengeController>()->SetAndShowScore(run, false);
         },
         false},
    };
    for (const Case& c : cases) {
        sb::GameObject* o = Instantiate(c.templ);
        auto* panel = o->GetComponent<ResultScorePanel>();
        EXPECT_FALSE(o->Find("ButtonHome")->activeSelf()) << c.templ;
        EXPECT_FALSE(o->Find("FukidashiX3Coin")->activeSelf()) << c.templ;
        PanelRun r;
        Watch(
            r, panel, [&] { c.start(o); }, 600);
        // No coins: the board shows 0, and the balloon still rises and asks for the bonus.
        EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "0") << c.templ;
        EXPECT_EQ(r.x3CoinCount, 1) << c.templ;
        EXPECT_TRUE(o->Find("FukidashiX3Coin")->activeSelf()) << c.templ;
        EXPECT_FLOAT_EQ(o->Find("FukidashiX3Coin")->GetComponent<sb::CanvasGroup>()->alpha(), 0);
        sb::GameObject* home = o->Find("ButtonHome");
        EXPECT_TRUE(home->activeSelf()) << c.templ;
        EXPECT_FLOAT_EQ(home->transform().localPosition.x, 0) << c.templ;
        if (c.showButtonHome) {
            // The Home button is in 1.45 s after the bonus was asked for.
            EXPECT_NEAR(r.showButtonHome - r.x3Coin, 87, 2) << c.templ;
        } else {
            EXPECT_EQ(r.showButtonHome, -1) << c.templ;
        }
        auto* button = home->GetComponent<sb::Button>();
        button->onClick.Invoke();
        button->onClick.Invoke();
        EXPECT_EQ(r.goHome, 1) << c.templ;
        // The tripled count of no coins shows 0 at once.
        panel->PlayAdCoinPlus(0);
        EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "0") << c.templ;
        sb::World::Destroy(o);
        Frames(1);
    }
}

TEST_F(ResultPanelsTest, TripledCoinsCountFromTheMatchCoins) {
    sb::GameObject* o = Instantiate("match_ui/result_score");
    auto* panel = o->GetComponent<ResultScoreController>();
    panel->SetAndShowScore({"p"}, 10, true);
    Frames(200);
    EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "10");
    panel->PlayAdCoinPlus(30);
    EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "10");
    Frames(9);
    EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "28");
    Frames(6);
    EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "30");
}

TEST_F(ResultPanelsTest, ChallengeStampsANewBestBeforeItCountsTheCoins) {
    for (bool newBest : {true, false}) {
        sb::GameObject* o = Instantiate("match_ui/result_score_revenge");
        auto* panel = o->GetComponent<ResultScoreRevengeController>();
        RevengeScoreData run;
        run.AllBall = 20;
        run.MaxCombo = 7;
        run.UfoDamage = 1234;
        run.BatDamage = 50;
        run.Score = 12345678;
        run.Coin = 40;
        sb::GameObject* stamp = o->Find("HighScore");
        EXPECT_FALSE(stamp->activeSelf());
        panel->SetAndShowScore(run, newBest);
        Frames(600);
        EXPECT_EQ(Shown(o->Find("ScoreBoard"), kScorePlaces), "12,345,678");
        EXPECT_EQ(Shown(o->Find("UfoDamage"), kCoinPlaces), "1,234");
        EXPECT_EQ(Shown(o->Find("CoinBoard"), kCoinPlaces), "40");
        EXPECT_EQ(stamp->activeSelf(), newBest);
        const std::vector<std::string> sounds = Sounds();
        auto at = [&](const std::string& clip) {
            for (size_t i = 0; i < sounds.size(); ++i)
                if (sounds[i] == clip) return static_cast<int>(i);
            return -1;
        };
        const int stampSound = at(SoundData::SE_UI_RESULT_HIGHSCORE.sName);
        if (newBest) {
            EXPECT_FLOAT_EQ(stamp->transform().localScale.x, 1);
            EXPECT_FLOAT_EQ(stamp->GetComponent<sb::Image>()->alpha(), 1);
            ASSERT_GE(stampSound, 0);
            // Score decided, stamp, then the coin count and its decide sound.
            int coinDecide = -1;
            for (size_t i = stampSound; i < sounds.size(); ++i)
                if (sounds[i] == SoundData::SE_UI_RESULT_COIN_DECIDE.sName) coinDecide = i;
            EXPECT_GT(coinDecide, stampSound);
        } else {
            EXPECT_EQ(stampSound, -1);
        }
        sb::World::Destroy(o);
        Frames(1);
        sb::trace::Close();
        sb::trace::Open(dir_ + "/trace.jsonl");
    }
}

}  // namespace
}  // namespace game::test
