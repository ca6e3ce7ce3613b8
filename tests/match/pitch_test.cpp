// The pitcher: its pitch clips, releases, throw sounds and reactions.
#include <string>

#include "actors_fixture.h"
#include "audio/sound_data.h"
#include "match/pitcher_controller.h"
#include "match/pitcher_manager.h"
#include "platform/anim/animator.h"
#include "state/game_data.h"

namespace game::test {
namespace {

// Drives a PitcherManager through its public calls and checks clip states, releases and sounds.
// The order matters: SetPitcher creates the pitcher hidden, Show makes it visible and runs a
// frame, Idle takes it to "Form", and then it pitches.
class PitchTest : public ActorsTest {
  protected:
    PitcherManager* NewManager() { return Holder<PitcherManager>("pitcher_manager"); }
    // Shows the pitcher and lets it take its first frame (where it picks its throw sounds).
    static void Show(PitcherManager* m) {
        m->ShowPitcher();
        Frames(1);
    }
    // Pitches and plays the clip up to the release; the number of releases seen.
    static int PitchToRelease(PitcherManager* m, const std::string& ballId) {
        int released = 0;
        m->myEvent.Add([&] { ++released; });
        m->Pitching(ballId);
        Seconds(1.2f);
        // The handler holds a reference to the local counter, so it must be gone before this
        // returns. Clear drops any other myEvent handler too, so callers add theirs again.
        m->myEvent.Clear();
        return released;
    }
};

TEST_F(PitchTest, NewPitcherHidesUntilShown) {
    PitcherManager* m = NewManager();
    m->SetPitcher(3);
    ASSERT_TRUE(m->pitcher);
    EXPECT_FALSE(m->pitcher->activeSelf());
    EXPECT_EQ(m->pitcherController->stageNum, 3);
    for (auto* k : {&m->pitcherController->kira1, &m->pitcherController->kira2,
                    &m->pitcherController->kira3}) {
        ASSERT_TRUE(*k);
        EXPECT_FALSE((*k)->activeSelf());
    }
    Show(m);
    EXPECT_TRUE(m->pitcher->activeSelf());
    EXPECT_EQ(m->pitcherController->animator->CurrentState(), "Idle");
    // Idle() leads to the state named "Form"; the state named "Idle" is the one the pitcher stands
    // in once shown.
    m->Idle();
    EXPECT_EQ(m->pitcherController->animator->CurrentState(), "Form");
}

TEST_F(PitchTest, Stage8PitchStatesAndSoundsByTier) {
    SoundManager* sm = AddSound();
    struct Case {
        int tier;
        const char* state;
        const SoundData& sound;
    };
    // Tiers 8 to 10 share the clips and sounds of 5 to 7, three below the tier: 9 plays
    // Pitching_Ball6.
    const Case cases[] = {
        {1, "Pitching_Ball1", SoundData::SE_GAME_ENEMY_THROW_1},
        {3, "Pitching_Ball3", SoundData::SE_GAME_ENEMY_THROW_3},
        {7, "Pitching_Ball7", SoundData::SE_GAME_ENEMY_THROW_7},
        {8, "Pitching_Ball5", SoundData::SE_GAME_ENEMY_THROW_5},
        {9, "Pitching_Ball6", SoundData::SE_GAME_ENEMY_THROW_6},
        {10, "Pitching_Ball7", SoundData::SE_GAME_ENEMY_THROW_7},
    };
    PitcherManager* m = NewManager();
    m->SetPitcher(8);
    Show(m);
    // Each id is pitched twice. The first pitch is read for its state at once and cut off by
    // Idle(); the second runs to its release. A release left over from the first would make the
    // count 2.
    for (const Case& c : cases) {
        m->Idle();
        std::string id = "EnemyBall8_" + std::to_string(c.tier);
        m->Pitching(id);
        EXPECT_EQ(m->pitcherController->animator->CurrentState(), c.state) << id;
        m->Idle();
        EXPECT_EQ(PitchToRelease(m, id), 1) << id;
        EXPECT_EQ(LastSe(sm), c.sound.sName) << id;
    }
}

TEST_F(PitchTest, Stage8IdsWithoutATierAreRefused) {
    std::string state;
    int index = -1;
    for (const char* id : {"EnemyBall8_0", "EnemyBall8_11", "EnemyBall8", "EnemyBall8_x", ""})
        EXPECT_FALSE(PitcherController::Stage8Pitch(id, "", state, index)) << id;
    // Tier 9 maps to clip 6, the suffix goes on the end of the name, and the index counts from 0,
    // so it is 5. ASSERT stops on a refusal because both outputs are read next.
    ASSERT_TRUE(PitcherController::Stage8Pitch("EnemyBall8_9", "_2", state, index));
    EXPECT_EQ(state, "Pitching_Ball6_2");
    EXPECT_EQ(index, 5);
}

// Adds a game manager, whose gameData->isParallel the tests set before the pitcher is created and
// takes its first frame.
class PitchSoundTest : public PitchTest {
  protected:
    void SetUp() override {
        PitchTest::SetUp();
        gm = AddGameManager();
    }
    GameManager* gm = nullptr;
};

TEST_F(PitchSoundTest, ReleaseSoundsOfTheLastStagesOfBothWorlds) {
    SoundManager* sm = AddSound();
    struct Case {
        bool parallel;
        int stage;
        const SoundData& sound;
    };
    const Case cases[] = {
        {false, 1, SoundData::SE_GAME_ENEMY_THROW_1},
        {false, 7, SoundData::SE_GAME_ENEMY_THROW_7},
        {false, 9, SoundData::SE_GAME_ENEMY_THROW_9},
        {false, 10, SoundData::SE_GAME_ENEMY_THROW_10},
        {false, 11, SoundData::SE_GAME_ENEMY_THROW_11},
        {true, 9, SoundData::SE_GAME_ENEMY_THROW_9},
        {true, 10, SoundData::SE_GAME_BATTER_HIT_G1},
    };
    for (const Case& c : cases) {
        gm->gameData->isParallel = c.parallel ? 1 : 0;
        PitcherManager* m = NewManager();
        c.parallel ? m->SetPitcherParallel(c.stage) : m->SetPitcher(c.stage);
        Show(m);
        m->Idle();
        int second = 0;
        m->EventThrow2ndBall.Add([&] { ++second; });
        EXPECT_EQ(PitchToRelease(m, "EnemyBall" + std::to_string(c.stage) + "_1"), 1) << c.stage;
        EXPECT_EQ(LastSe(sm), c.sound.sName) << (c.parallel ? "parallel " : "") << c.stage;
        EXPECT_EQ(second, c.parallel ? 1 : 0) << c.stage;
        // The EventThrow2ndBall handler refers to this iteration's counter and PitchToRelease does
        // not clear it, so the manager is destroyed before the counter goes out of scope.
        sb::World::Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(PitchSoundTest, ParallelStage8HandsOverToTheSecondBallsPitch) {
    SoundManager* sm = AddSound();
    gm->gameData->isParallel = 1;
    PitcherManager* m = NewManager();
    m->SetPitcherParallel(8);
    Show(m);
    std::string order;
    // The second pitch starts from inside the first release's handler, so the event must stand a
    // change of clip while it is being raised.
    m->myEvent.Add([&] {
        order += "1";
        m->Pitching2nd("EnemyBall8_9");
    });
    // Reads the sound at the moment of the release: if it were played after the event, an earlier
    // sound's name would end up in the string.
    m->EventThrow2ndBall.Add([&] { order += "2" + LastSe(sm); });
    m->Pitching("EnemyBall8_2");
    Seconds(0.75f);  // just after the first release
    EXPECT_EQ(m->pitcherController->animator->CurrentState(), "Pitching_Ball6_2");
    Seconds(1);
    EXPECT_EQ(order, "12" + SoundData::SE_GAME_ENEMY_THROW_6.sName);
}

TEST_F(PitchTest, ParallelStage10ActsOnBothPitchersOrTheChosenOne) {
    PitcherManager* m = NewManager();
    m->SetPitcherParallel(10);
    ASSERT_TRUE(m->isParallel10);
    ASSERT_TRUE(m->pitcherController2nd);
    // The second controller is the left pitcher: the one-sided calls below reach it with true and
    // the right one with false.
    PitcherController* r = m->pitcherController.get();
    PitcherController* l = m->pitcherController2nd.get();
    Show(m);
    EXPECT_TRUE(r->gameObject()->activeSelf() && l->gameObject()->activeSelf());
    struct Case {
        void (PitcherManager::*all)();
        const char* state;
    };
    for (Case c : {Case{&PitcherManager::Appear, "Idle"}, Case{&PitcherManager::Idle, "Form"},
                   Case{&PitcherManager::Lose, "Lose"}, Case{&PitcherManager::Win, "Win"}}) {
        (m->*c.all)();
        EXPECT_EQ(r->animator->CurrentState(), c.state);
        EXPECT_EQ(l->animator->CurrentState(), c.state);
    }
    struct One {
        void (PitcherManager::*one)(bool);
        const char* state;
    };
    for (One c :
         {One{&PitcherManager::Hit, "Hit"}, One{&PitcherManager::Damage, "Damage"},
          One{&PitcherManager::Strike, "Strike"}, One{&PitcherManager::Reflect, "Reflect"}}) {
        // Puts both back in "Form", so a call that also moved the other pitcher would show.
        m->Idle();
        (m->*c.one)(true);
        EXPECT_EQ(l->animator->CurrentState(), c.state);
        EXPECT_EQ(r->animator->CurrentState(), "Form");
        m->Idle();
        (m->*c.one)(false);
        EXPECT_EQ(r->animator->CurrentState(), c.state);
        EXPECT_EQ(l->animator->CurrentState(), "Form");
    }
    // One release per lane: the right pitcher's first, then the left's second.
    m->Idle();
    std::string order;
    m->myEvent.Add([&] { order += "R"; });
    m->EventThrow2ndBall.Add([&] { order += "L"; });
    m->Pitching("");
    Seconds(1.5f);
    EXPECT_EQ(order, "RL");
    // The laugh is the first pitcher's alone.
    m->FirstAnimationLaugh();
    EXPECT_EQ(r->animator->CurrentState(), "Laugh");
    EXPECT_NE(l->animator->CurrentState(), "Laugh");
}

TEST_F(PitchTest, ReflectRestartsAndOtherStatesGoOn) {
    PitcherManager* m = NewManager();
    m->SetPitcher(1);
    Show(m);
    sb::Animator* a = m->pitcherController->animator;
    m->Reflect(false);
    Frames(10);
    float before = a->NormalizedTime();
    m->Reflect(false);
    // Reflect starts its clip over even while it is playing. Being less than before also proves
    // that the ten frames had moved the clip on.
    EXPECT_LT(a->NormalizedTime(), before);
    EXPECT_EQ(a->NormalizedTime(), 0);
    m->Hit(false);
    Frames(10);
    before = a->NormalizedTime();
    m->Hit(false);
    // Hit leaves its running clip alone. No frame passes between the two readings, so the times
    // must match exactly.
    EXPECT_EQ(a->NormalizedTime(), before);
}

TEST_F(PitchTest, SettingThePitcherAgainDestroysTheOldOneAndItsEvents) {
    PitcherManager* m = NewManager();
    m->SetPitcher(1);
    Show(m);
    m->Idle();
    // A weak reference does not keep the pitcher alive, so it turns empty once the object is
    // destroyed, which is checked one frame after SetPitcher.
    sb::Weak<sb::GameObject> old = m->pitcher.get();
    int released = 0;
    // The handler sits on the manager and outlives the first pitcher: it must stay at 0 through
    // the time the abandoned pitch needed, then count the new pitcher's release.
    m->myEvent.Add([&] { ++released; });
    m->Pitching("EnemyBall1_1");  // the old pitcher is mid-pitch
    Frames(5);
    m->SetPitcher(2);
    Frames(1);
    EXPECT_FALSE(old);
    Seconds(1.5f);
    EXPECT_EQ(released, 0);
    // The new pitcher pitches once, with one release.
    Show(m);
    m->Idle();
    m->Pitching("EnemyBall2_1");
    Seconds(1.5f);
    EXPECT_EQ(released, 1);
}

TEST_F(PitchTest, LaughEndsOnceWithTheManagersEvent) {
    PitcherManager* m = NewManager();
    m->SetPitcher(1);
    Show(m);
    int ended = 0;
    m->EventOnFirstAnimationLaughEnd.Add([&] { ++ended; });
    m->FirstAnimationLaugh();
    Seconds(2);
    EXPECT_EQ(ended, 1);
    // Nothing may stay subscribed to the controller's own event after the laugh; a leftover
    // handler would run again at the next one.
    EXPECT_EQ(m->pitcherController->EventOnFirstAnimationLaughEnd.Count(), 0);
}

TEST_F(PitchTest, SparklesAppearHalfASecondApartAfterTheWin) {
    PitcherManager* m = NewManager();
    m->SetPitcher(4);
    Show(m);
    PitcherController* c = m->pitcherController.get();
    m->Win();
    auto shown = [&] {
        return int(c->kira1->activeSelf()) + int(c->kira2->activeSelf()) +
               int(c->kira3->activeSelf());
    };
    // The waits add up, so the checks fall 0.45, 0.55, 0.95, 1.05 and 1.55 seconds after the win:
    // either side of 0.5 and 1.0, and just past 1.5. Changing one wait moves the later checks.
    const std::pair<float, int> steps[] = {{0.45f, 0}, {0.1f, 1}, {0.4f, 1}, {0.1f, 2}, {0.5f, 3}};
    for (auto [wait, count] : steps) {
        Seconds(wait);
        EXPECT_EQ(shown(), count);
    }
}

}  // namespace
}  // namespace game::test
