// The batter, the hit ball, the UFO, the damage numbers and the background.
#include <string>
#include <vector>

#include "actors_fixture.h"
#include "audio/sound_data.h"
#include "match/background_controller.h"
#include "match/batter_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_controller.h"
#include "match/damage_num_manager.h"
#include "match/hit_ball_controller.h"
#include "match/hit_ball_manager.h"
#include "match/ufo_controller.h"
#include "match/ufo_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace game::test {
namespace {

using ActorTest = ActorsTest;

// The side picks the letter and the bat the number in the object's name: (0, 4) gives BatterR4 and
// (1, 13) gives BatterL13.
TEST_F(ActorTest, BatterBySideAndBatAndReplacedWhenSetAgain) {
    auto* m = Holder<BatterManager>("batter_manager");
    m->SetBatter(0, 4);
    ASSERT_TRUE(m->batter);
    EXPECT_EQ(m->batter->name(), "BatterR4");
    // A weak handle does not keep the batter alive, so it turns false once the object is gone. The
    // raw controller pointer below is used only before the next frame runs, while the replaced
    // batter still exists.
    sb::Weak<sb::GameObject> old = m->batter.get();
    BatterController* oldController = m->batterController.get();
    int ended = 0;
    m->myEvent.Add([&] { ++ended; });
    m->SetBatter(1, 13);
    EXPECT_EQ(m->batter->name(), "BatterL13");
    oldController->EndBattingAnimation();  // a callback of the removed batter reaches nobody
    EXPECT_EQ(ended, 0);
    Frames(1);
    EXPECT_FALSE(old);
    m->batterController->EndBattingAnimation();
    EXPECT_EQ(ended, 1);
    // With no batter left, a second delete, a hide and a show must all be harmless, and showing
    // must not create one.
    m->DeleteBatter();
    m->DeleteBatter();
    m->HideBatter();
    m->ShowBatter();
    EXPECT_FALSE(m->batter);
}

TEST_F(ActorTest, SwingRestartsEveryTapAndBrokenBatsEndWithTheirEvent) {
    SoundManager* sm = AddSound();
    auto* m = Holder<BatterManager>("batter_manager");
    m->SetBatter(0, 1);
    sb::Animator* a = m->batterController->animator;
    m->Batting();
    EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_BATTER_BATTING.sName);
    Frames(8);
    ASSERT_GT(a->NormalizedTime(), 0);
    m->Batting();
    // No frame runs between the second tap and this reading, so a time of 0 means Batting itself
    // rewound the clip. The assert before it makes sure there was progress to lose.
    EXPECT_EQ(a->NormalizedTime(), 0);
    m->Ready();
    Frames(5);
    float t = a->NormalizedTime();
    m->Ready();  // a state already playing goes on
    EXPECT_EQ(a->NormalizedTime(), t);
    // Both breaking animations share one contract, so a pointer to member runs the same checks on
    // each.
    for (void (BatterManager::*broken)() :
         {&BatterManager::StrikeBroken, &BatterManager::BattingBroken}) {
        int ended = 0;
        m->myEvent.Add([&] { ++ended; });
        (m->*broken)();
        EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_BATTER_BREAK.sName);
        Seconds(2);
        EXPECT_EQ(ended, 1);
        // The listener captures this pass's counter by reference. Left subscribed, it would be
        // called in the next pass after that counter has gone out of scope.
        m->myEvent.Clear();
    }
}

TEST_F(ActorTest, BatterSparklesAndAura) {
    auto* m = Holder<BatterManager>("batter_manager");
    m->SetBatter(1, 2);
    BatterController* c = m->batterController.get();
    ASSERT_NE(c->auraAnimator, nullptr);
    m->Win();
    EXPECT_EQ(c->animator->CurrentState(), "win");
    auto shown = [&] {
        return int(c->kira1->activeSelf()) + int(c->kira2->activeSelf()) +
               int(c->kira3->activeSelf());
    };
    // The waits add up, so the looks fall 0.45, 0.55, 1.05 and 1.55 s after Win. The first sparkle
    // must therefore appear between 0.45 and 0.55 s, and one more by each later look.
    const std::pair<float, int> steps[] = {{0.45f, 0}, {0.1f, 1}, {0.5f, 2}, {0.5f, 3}};
    for (auto [wait, count] : steps) {
        Seconds(wait);
        EXPECT_EQ(shown(), count);
    }
    sb::GameObject* aura = c->auraAnimator->gameObject();
    // Winning alone does not bring up the aura; it waits for ShowAura.
    EXPECT_FALSE(aura->activeSelf());
    m->ShowAura();
    auto* sr = aura->GetComponent<sb::SpriteRenderer>();
    EXPECT_TRUE(aura->activeSelf());
    EXPECT_EQ(sr->alpha(), 0);
    // The looks come 0.25 s and 0.55 s after ShowAura, once during the fade and once after it. A
    // straight fade of 0.5 s would stand at exactly 0.5 on the first look, hence the strict
    // comparison.
    Seconds(0.25f);
    EXPECT_GT(sr->alpha(), 0.5f);  // eased out
    EXPECT_LT(sr->alpha(), 1);
    Seconds(0.3f);
    EXPECT_EQ(sr->alpha(), 1);
    m->HideAura();
    EXPECT_FALSE(aura->activeSelf());
}

TEST_F(ActorTest, HitSoundsByClip) {
    struct Case {
        const char* id;
        std::vector<const SoundData*> sounds;
    };
    // The expected lists hold pointers, so both the identity and the order of the sounds count.
    // For "s" the SP sound comes last, which is why a ball hit with "s" leaves it as the last
    // effect played.
    const Case cases[] = {
        {"s", {&SoundData::SE_GAME_BATTER_HIT_P_SP, &SoundData::SE_GAME_BATTER_HIT_SP}},
        {"p", {&SoundData::SE_GAME_BATTER_HIT_P_SP}},
        {"g", {&SoundData::SE_GAME_BATTER_HIT_G1}},
        {"o", {&SoundData::SE_GAME_BATTER_HIT_G2}},
        {"better_ok_p10_R", {&SoundData::SE_GAME_BATTER_HIT_G1}},
        {"better_ok_p10_L", {&SoundData::SE_GAME_BATTER_HIT_G1}},
    };
    for (const Case& c : cases) EXPECT_EQ(HitBallManager::HitSounds(c.id), c.sounds) << c.id;
}

TEST_F(ActorTest, HitBallStrikesTheUfoThenGoes) {
    SoundManager* sm = AddSound();
    auto* m = Holder<HitBallManager>("hit_ball_manager");
    // The number ends up in the ball's name, here hitBall5. The flag chooses the clip form: false
    // plays "s" as it is, while true would add "_last".
    m->SetBall(5, false);
    int impacts = 0;
    m->myEvent.Add([&] { ++impacts; });
    m->HitBall("s");
    EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_BATTER_HIT_SP.sName);
    ASSERT_TRUE(m->ball);
    EXPECT_EQ(m->ball->name(), "hitBall5");
    EXPECT_EQ(m->ballController->animator->CurrentState(), "s");
    // One second covers both the strike and the end of the clip, so the ball has to remove itself
    // without a call to DeleteBall.
    Seconds(1);
    EXPECT_EQ(impacts, 1);
    EXPECT_FALSE(m->ball);
    EXPECT_EQ(m->LiveBallCount(), 0);
    m->DeleteBall();  // nothing live
}

TEST_F(ActorTest, LastStageOfTheChallengePlaysTheLastForms) {
    auto* m = Holder<HitBallManager>("hit_ball_manager");
    m->SetBall(1, true);
    m->HitBall("p");
    EXPECT_EQ(m->ballController->animator->CurrentState(), "p_last");
}

TEST_F(ActorTest, ReflectedBallEndsWithItsOwnEvent) {
    auto* m = Holder<HitBallManager>("hit_ball_manager");
    m->SetBall(2, false);
    int impacts = 0, reflected = 0;
    m->myEvent.Add([&] { ++impacts; });
    m->endP10Event.Add([&] { ++reflected; });
    // A reflected ball never reaches the UFO: its end is told through endP10Event alone, and
    // listeners of myEvent must not count it as an impact.
    m->HitBall("better_ok_p10_L");
    Seconds(1.5f);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(reflected, 1);
    EXPECT_FALSE(m->ball);
}

// Two balls in flight: each reports its own impact, and the older one's end removes only
// itself, not the newer ball still flying.
TEST_F(ActorTest, EachHitBallKeepsItsOwnSubscriptions) {
    auto* m = Holder<HitBallManager>("hit_ball_manager");
    m->SetBall(1, false);
    int impacts = 0;
    m->myEvent.Add([&] { ++impacts; });
    m->HitBall("o");  // strikes at 0.44 s, ends at 0.80 s
    Seconds(0.2f);
    m->HitBall("p");  // strikes at 0.50 s, ends at 0.86 s
    // The manager's ball is the latest one hit; the older ball is still counted by LiveBallCount
    // although ball no longer points to it.
    sb::Weak<sb::GameObject> newer = m->ball.get();
    EXPECT_EQ(m->LiveBallCount(), 2);
    // All times here run from the first hit. This look is at 0.47 s, between the strikes at 0.44
    // and 0.50 s; the next is at 0.83 s, between the ends at 0.80 and 0.86 s. Each has only 0.03 s
    // to spare, so a change to the clip lengths or waits must keep that order.
    Seconds(0.27f);
    EXPECT_EQ(impacts, 1);
    Seconds(0.36f);  // the older ball has ended, the newer not yet
    EXPECT_EQ(impacts, 2);
    ASSERT_TRUE(newer);
    EXPECT_EQ(m->LiveBallCount(), 1);
    EXPECT_EQ(m->ball.get(), newer.get());
    Seconds(0.2f);
    EXPECT_FALSE(m->ball);
    EXPECT_EQ(m->LiveBallCount(), 0);
}

TEST_F(ActorTest, UfoAppearsIsHitAndExplodes) {
    SoundManager* sm = AddSound();
    auto* m = Holder<UfoManager>("ufo_manager");
    m->SetUfo(6);
    ASSERT_TRUE(m->ufo);
    EXPECT_EQ(m->ufo->name(), "ufo6");
    int ended = 0;
    m->myEvent.Add([&] { ++ended; });
    m->Appear();
    EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_UFO_LIGHTUP.sName);
    Seconds(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(m->ufoController->animator->CurrentState(), "Idle");
    sb::Animator* a = m->ufoController->animator;
    m->Damage();
    Frames(6);
    ASSERT_GT(a->NormalizedTime(), 0);
    m->Damage();  // every hit restarts the reaction
    EXPECT_EQ(a->CurrentState(), "Damage1");
    EXPECT_EQ(a->NormalizedTime(), 0);
    m->Destruction();
    // The explosion has two sounds: this one starts with the call, the other follows from the
    // running clip within the next second.
    EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_UFO_EXPLOSION_BEFORE.sName);
    Seconds(1);
    EXPECT_EQ(LastSe(sm), SoundData::SE_GAME_UFO_EXPLOSION.sName);
    Seconds(1);
    // Appear and Destruction both report their end through myEvent, so the total is 2; the two
    // Damage calls add nothing.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(m->ufo->activeSelf());
}

TEST_F(ActorTest, NextStageOfARunShowsItsUfoAtOnceAndKeepsTheOldOneHidden) {
    auto* m = Holder<UfoManager>("ufo_manager");
    m->SetUfo(3);
    m->Destruction();
    // The explosion has to finish first, because its end is what hides the old UFO.
    Seconds(2);
    sb::Weak<sb::GameObject> old = m->ufo.get();
    m->SetUfo(4);
    m->Idle();
    EXPECT_TRUE(m->ufo->activeSelf());
    EXPECT_EQ(m->ufoController->animator->CurrentState(), "Idle");
    // No frame has run since the swap, so the old object can still be reached. The point is that
    // neither SetUfo nor Idle switches it back on.
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->activeSelf());
    m->SetUfoParallel(10);
    EXPECT_EQ(m->ufo->name(), "pUfo10");
}

class DamageNumberTest : public ActorsTest {
  protected:
    // Centre x of each shown digit, highest place first, and their y.
    static std::vector<float> Row(DamageNumController* c, float* y = nullptr) {
        std::vector<float> xs;
        // Index 0 is the units digit, so counting down gives the digits from left to right.
        for (int i = DamageNumController::kPlaces - 1; i >= 0; --i) {
            sb::GameObject* o = c->num[i].get();
            // Places the number does not need may be missing or merely inactive; both count as not
            // shown.
            if (!o || !o->activeSelf()) continue;
            xs.push_back(o->WorldPosition().x);
            if (y) *y = o->WorldPosition().y;
        }
        return xs;
    }
};

TEST_F(DamageNumberTest, DigitsLaidOutCentredWithOneUnitGaps) {
    auto* m = Holder<DamageNumManager>("damage_num_manager");
    m->ShowUfoDamage("p", 0);
    DamageNumController* c = m->UfoDamageNumCon.get();
    ASSERT_NE(c, nullptr);
    struct Case {
        int value;
        float numWidth, num1Width;
        std::vector<float> xs;
    };
    // A digit 1 takes Num1Width, any other NumWidth, with 1 unit between neighbours and the whole
    // row centred on 0. For 100000 with widths 16 and 10 the row is 10 + 5 * 16 + 5 = 95 wide and
    // starts at -47.5, so the 1 is centred at -42.5 and the first 0 at -36.5 + 8 = -28.5.
    const Case cases[] = {
        {0, 16, 12, {0}},
        {7, 16, 12, {0}},
        {111, 14, 10, {-11, 0, 11}},
        {100000, 10, 10, {-27.5f, -16.5f, -5.5f, 5.5f, 16.5f, 27.5f}},
        {100000, 16, 10, {-42.5f, -28.5f, -11.5f, 5.5f, 22.5f, 39.5f}},
        {42, 16, 12, {-8.5f, 8.5f}},
    };
    for (const Case& k : cases) {
        c->NumWidth = k.numWidth;
        c->Num1Width = k.num1Width;
        c->ShowDamage(k.value);
        float y = 0;
        std::vector<float> xs = Row(c, &y);
        // The same controller shows all the cases in turn, so going from 100000 to 42 also checks
        // that the four unused places are hidden again.
        ASSERT_EQ(xs.size(), k.xs.size()) << k.value;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], k.xs[i]) << k.value;
        EXPECT_FLOAT_EQ(y, 175);
    }
    // Digits show their sprites; a value out of reach leaves the number as it was.
    c->ShowDamage(1203);
    EXPECT_EQ(c->num[3]->GetComponent<sb::SpriteRenderer>()->sprite(), "match/dmg_l_1");
    EXPECT_EQ(c->num[0]->GetComponent<sb::SpriteRenderer>()->sprite(), "match/dmg_l_3");
    c->ShowDamage(1000000);
    // The refused value has seven digits; the four still shown are those of 1203.
    EXPECT_EQ(Row(c).size(), 4u);
}

TEST_F(DamageNumberTest, SizeByJudgementAndOneNumberAtATime) {
    auto* m = Holder<DamageNumManager>("damage_num_manager");
    const std::pair<const char*, const char*> cases[] = {{"p", "UfoDamageNumL"},
                                                         {"s", "UfoDamageNumL"},
                                                         {"g", "UfoDamageNumM"},
                                                         {"o", "UfoDamageNumS"}};
    // Empty on the first pass, so the check in the loop only starts to bite with the second code.
    // As "p" and "s" share a name, it also shows that the object is replaced when the size stays
    // the same.
    sb::Weak<sb::GameObject> before;
    for (auto [code, name] : cases) {
        m->ShowUfoDamage(code, 250);
        ASSERT_TRUE(m->UfoDamageNum) << code;
        EXPECT_EQ(m->UfoDamageNum->name(), name);
        Frames(1);
        EXPECT_FALSE(before);  // the number before is gone
        before = m->UfoDamageNum.get();
    }
    m->HideDamage();
    m->HideDamage();
    Frames(1);
    EXPECT_FALSE(before);
}

TEST_F(ActorTest, BackgroundOfEachWorld) {
    auto* bg = Holder<BackgroundController>("background");
    auto* sr = bg->gameObject()->GetComponent<sb::SpriteRenderer>();
    bg->SetBg(11);
    EXPECT_EQ(sr->sprite(), "match/bg_n11");
    bg->SetBgParallel(3);
    EXPECT_EQ(sr->sprite(), "match/bg_p3");
    bg->SetBg(12);  // out of range: logged, the picture stays
    EXPECT_EQ(sr->sprite(), "match/bg_p3");
}

// The margin behind the stage's picture gets its picture only while the camera sees past the
// picture (a screen taller or wider than the reference), and follows the stage either way.
TEST_F(ActorTest, BackgroundMarginOnlyWhereSeen) {
    sb::GameObject* cam = sb::World::CreateObject("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<sb::Camera>();
    auto* bg = Holder<BackgroundController>("background");
    auto* margin = bg->gameObject()->Find("Margin")->GetComponent<sb::SpriteRenderer>();
    struct Case {
        int w, h;
        float halfHeight;
        const char* margin;
    };
    // Half the visible width is halfHeight * w / h. The first and last cases see 135 by 240 and
    // need no margin; 540x1170 sees 135 by 292.5, too tall, and 768x1024 sees 180 by 240, too
    // wide.
    const Case cases[] = {{540, 960, 240, ""},
                          {540, 1170, 292.5f, "match/bg_n4_margin"},
                          {768, 1024, 240, "match/bg_n4_margin"},
                          {270, 480, 240, ""}};
    for (const Case& k : cases) {
        sb::Screen::SetSize(k.w, k.h);
        c->SetOrthographicSize(k.halfHeight);
        bg->SetBg(4);
        EXPECT_EQ(margin->sprite(), k.margin) << k.w << "x" << k.h;
    }
    // The screen changes shape during a match: the next frame shows the margin.
    sb::Screen::SetSize(768, 1024);
    Frames(1);
    EXPECT_EQ(margin->sprite(), "match/bg_n4_margin");
    sb::Screen::SetSize(540, 960);
    Frames(1);
    EXPECT_EQ(margin->sprite(), "");
}

// Thrown ball, hit ball and UFO are drawn on whole units, ties to even, and keep their true
// position for the clip.
TEST_F(ActorTest, ActorsAreDrawnOnWholeUnits) {
    sb::GameObject* o = sb::World::CreateObject("Actor");
    auto* a = o->AddComponent<HitBallController>();
    struct Case {
        float x, y, sx, sy;
    };
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2. The last
    // case is just off a tie on both axes and rounds to the nearest, 10 and 8.
    const Case cases[] = {{2.5f, 3.5f, 2, 4}, {-1.5f, -0.4f, -2, 0}, {10.49f, 7.51f, 10, 8}};
    for (const Case& c : cases) {
        o->transform().localPosition = {c.x, c.y, 3};
        // LateUpdate stores the true position in cashPosition before snapping, and OnPostRender
        // puts it back. Without that return the rounding would leak into the next frame's
        // movement.
        a->LateUpdate();
        EXPECT_EQ(o->transform().localPosition.x, c.sx);
        EXPECT_EQ(o->transform().localPosition.y, c.sy);
        EXPECT_EQ(o->transform().localPosition.z, 3);
        EXPECT_EQ(a->cashPosition.x, c.x);
        a->OnPostRender();
        EXPECT_EQ(o->transform().localPosition.x, c.x);
        EXPECT_EQ(o->transform().localPosition.y, c.y);
    }
    // Hidden between the snap and the drawing: the true position comes back all the same.
    o->transform().localPosition = {0.75f, 0, 0};
    a->LateUpdate();
    // OnPostRender is not called here, so deactivating must itself undo the snap; otherwise x
    // would stay at 1 instead of 0.75.
    o->SetActive(false);
    EXPECT_EQ(o->transform().localPosition.x, 0.75f);
}

}  // namespace
}  // namespace game::test
