#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "state/stamina_manager.h"
#include "widget_fixture.h"

namespace game::test {
namespace {

TEST(StaminaCatchUp, CreditsWholePeriodsAndTakesTheRestOffTheCountdown) {
    struct Case {
        const char* what;
        int stamina, max, rest;
        long long elapsed;
        int period;
        int wantStamina, wantRest;
    };
    const Case cases[] = {
        {"remainder above the countdown: one more point", 3, 10, 100, 1000, 599, 5, 298},
        {"countdown equal to the remainder", 3, 10, 401, 1000, 599, 4, 0},
        {"less than a period", 3, 10, 500, 120, 599, 3, 380},
        {"nothing passed", 3, 10, 500, 0, 599, 3, 500},
        {"a day reaches the maximum", 9, 10, 300, 86400, 599, 10, 599},
        {"years do not overflow", 0, 10, 300, 4000000000LL, 599, 10, 599},
        {"gym time level 10", 3, 10, 100, 1000, 569, 5, 238},
        {"clock set back five minutes", 3, 10, 200, -300, 599, 3, 500},
        {"clock set back a day", 3, 10, 200, -86400, 599, 3, 344},
        {"clock set back beyond the period rests at the period", 3, 10, 500, -300, 599, 3, 599},
        {"a countdown beyond the period is cut to it", 3, 10, 900, 10, 599, 3, 599},
        {"full: the countdown rests at the period", 10, 10, 17, 5000, 599, 10, 599},
        {"above the maximum is kept", 14, 10, 17, 5000, 599, 14, 599},
    };
    for (const Case& c : cases) {
        auto r = StaminaManager::Compute(c.stamina, c.max, c.rest, c.elapsed, c.period);
        EXPECT_EQ(r.stamina, c.wantStamina) << c.what;
        EXPECT_EQ(r.restTime, c.wantRest) << c.what;
    }
}

TEST(StaminaCatchUp, PeriodShortensWithTheGymTimeLevel) {
    EXPECT_EQ(StaminaManager::RecoveryTime(0), 599);
    EXPECT_EQ(StaminaManager::RecoveryTime(10), 569);
    EXPECT_EQ(StaminaManager::RecoveryTime(1000), 1);  // a damaged level never divides by zero
}

class StaminaTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        gm = AddManager();
    }
    GameData& d() { return *gm->gameData; }
    // The saved state as the last frame of an earlier visit left it, `ago` seconds back.
    void Saved(int stamina, int rest, double ago, int gymLvTime = 0) {
        gm->SetGameDataStaminaDirect(stamina);
        gm->SetGameDataStaminaRestTime(rest);
        gm->SetGameDataGymLvTime(gymLvTime);
        gm->SetGameDataLastTime(sb::Clock::FormatIso(sb::Clock::Now() - ago));
    }
    StaminaManager* Open() {
        sm = sb::World::CreateObject("Stamina")->AddComponent<StaminaManager>();
        Frames(1);
        return sm;
    }
    GameManager* gm = nullptr;
    StaminaManager* sm = nullptr;
};

TEST_F(StaminaTest, StartCatchesUpThenTicksOncePerSecond) {
    Saved(3, 100, 1000);
    Open();
    // 1000 s: one period and a remainder above the countdown, then the first tick at once.
    EXPECT_EQ(d().stamina, 5);
    EXPECT_EQ(sm->staminaRestTime, 297);
    EXPECT_EQ(sb::Prefs::GetInt("stamina", -1), 5);
    EXPECT_EQ(sb::Prefs::GetInt("staminaRestTime", -1), 297);
    EXPECT_EQ(sb::Prefs::GetString("lastTime"), sb::Clock::FormatIso(sb::Clock::Now()));
    Seconds(3);
    EXPECT_EQ(sm->staminaRestTime, 294);
}

// The store follows the countdown and the clock every second, without a commit every frame.
TEST_F(StaminaTest, SavesTheCountdownAndTheTimeOncePerChange) {
    Saved(3, 100, 0);
    Open();
    const std::string tracePath = (std::filesystem::temp_directory_path() /
                                   ("skybat_stamina_" + std::to_string(::getpid()) + ".jsonl"))
                                      .string();
    ASSERT_TRUE(sb::trace::Open(tracePath));
    Seconds(3);
    Frames(1);  // the tick lands after the frame's save; the next frame saves it
    sb::trace::Close();
    EXPECT_EQ(sb::Prefs::GetInt("staminaRestTime", -1), sm->staminaRestTime);
    EXPECT_EQ(sb::Prefs::GetString("lastTime"), sb::Clock::FormatIso(sb::Clock::Now()));
    int writes = 0;
    std::ifstream f(tracePath);
    for (std::string line; std::getline(f, line);)
        if (line.find("\"key\":\"staminaRestTime\"") != std::string::npos) ++writes;
    std::filesystem::remove(tracePath);
    EXPECT_GE(writes, 3);
    EXPECT_LE(writes, 4) << "the countdown is written more often than it changes";
}

TEST_F(StaminaTest, CountdownEqualToTheRemainderCreditsOnTheFirstFrame) {
    Saved(3, 401, 1000);
    Open();  // countdown 0, the first tick takes it to -1, the frame credits the point
    EXPECT_EQ(d().stamina, 5);
    EXPECT_EQ(sm->staminaRestTime, 599);
}

TEST_F(StaminaTest, AbsenceInTheBackgroundIsCreditedOnResume) {
    Saved(2, 599, 0);
    Open();
    Seconds(1);
    const int before = sm->staminaRestTime;
    sb::Engine::SetApplicationPaused(true);
    Frames(30);  // nothing ticks in the background
    sb::Clock::Advance(2 * 599 + 10);
    sb::Engine::SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(d().stamina, 4);
    EXPECT_NEAR(sm->staminaRestTime, before - 10, 1);
    // A second resume right after pays nothing more.
    sb::Engine::SetApplicationPaused(true);
    sb::Engine::SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(d().stamina, 4);
}

TEST_F(StaminaTest, RecoversOnePointPerPeriodWhileShownUpToTheMaximum) {
    Saved(8, 3, 0, 10);
    Open();
    Seconds(3.1f);
    EXPECT_EQ(d().stamina, 9);
    EXPECT_EQ(sm->GetStaminaRecoveryTime(), 569);
    EXPECT_GE(sm->staminaRestTime, 565);
    sb::Engine::SetApplicationPaused(true);
    sb::Clock::Advance(86400);
    sb::Engine::SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(d().stamina, 10);
    EXPECT_EQ(sm->staminaRestTime, 569);
    Seconds(5);  // full: the countdown stays at the period
    EXPECT_EQ(sm->staminaRestTime, 569);
    EXPECT_EQ(d().stamina, 10);
}

TEST_F(StaminaTest, StaminaAboveTheMaximumIsNotLowered) {
    Saved(13, 50, 5000);
    Open();
    Seconds(2);
    EXPECT_EQ(d().stamina, 13);
    EXPECT_EQ(sm->staminaRestTime, 599);
}

TEST_F(StaminaTest, ClockSetBackCreditsNothing) {
    Saved(3, 200, -300);  // the last frame lies five minutes in the future
    Open();
    EXPECT_EQ(d().stamina, 3);
    // 200 + 300 (less the frame's own sixtieth, cut to whole seconds), then the first tick.
    EXPECT_NEAR(sm->staminaRestTime, 499, 1);
}

TEST_F(StaminaTest, UnreadableLastTimeCountsAsNoTimePassed) {
    Saved(3, 200, 0);
    gm->gameData->lastTime = "26/12/2026 09:00";
    Open();
    EXPECT_EQ(d().stamina, 3);
    EXPECT_EQ(sm->staminaRestTime, 199);
}

}  // namespace
}  // namespace game::test
