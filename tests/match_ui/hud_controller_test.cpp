/*
 * Drives the match HUD through its top controller and checks which parts are visible, what the
 * gauges read and which events come out. Build makes the HUD, Init or InitParallel chooses the set
 * of gauges for the mode, and the Show, Set and Hide calls then act on it. Animated parts move
 * only as Frames advances time, so most checks are tied to a frame count. Several tests repeat a
 * call, because a handler or coroutine left from the first one would show up as a doubled event or
 * a wrong value.
 */
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "match_ui/judge_controller.h"
#include "match_ui/sp_gauge_controller.h"
#include "match_ui/timing_controller.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "widgets/transition_black_controller.h"

namespace game::test {
namespace {

using HudControllerTest = HudTest;

// Paths below the HUD's root of the parts that must be hidden until a mode or an event asks for
// them. The transition is absent because its start state depends on the argument of Build.
const char* kHudParts[] = {"EnemyHpGauge",
                           "BatHpGauge",
                           "PlayBall",
                           "BallCount",
                           "BallCountRevenge",
                           "Judge",
                           "Timing",
                           "Combo",
                           "SpGauge",
                           "SafeArea/ButtonPause",
                           "BatHpGaugeParallelR",
                           "BatHpGaugeParallelL",
                           "SpGaugeParallelR",
                           "SpGaugeParallelL",
                           "JudgeParallel",
                           "TimingParallel",
                           "ResultMissionNormal",
                           "ResultMissionParallel",
                           "ResultMissionRevenge",
                           "ResultMissionRevenge3",
                           "Win"};

TEST_F(HudControllerTest, EveryPartStartsHiddenAndEachModeShowsItsOwn) {
    Build();
    for (const char* p : kHudParts) EXPECT_FALSE(Shown(p)) << p;
    // Links to the child controllers have to be set by Build alone, before Init; a missing one
    // would fail here and not as a null access in some later call.
    EXPECT_TRUE(ui->enemyHpGauge && ui->batHpGaugeController && ui->ballCountController &&
                ui->ballCountRevengeController && ui->judgeController && ui->timingController &&
                ui->comboController && ui->spGaugeController && ui->ButtonPause &&
                ui->batHpGaugeParallelR && ui->batHpGaugeParallelL && ui->spGaugeParallelR &&
                ui->spGaugeParallelL && ui->judgeParallel && ui->timingParallel &&
                ui->resultMissionController && ui->resultMissionRevengeController &&
                ui->resultMissionRevenge3 && ui->resultMissionParallel && ui->ufoIconController &&
                ui->transitionBlackController && ui->PlayBallAnimationContoroller);

    // The first argument becomes both maximum and value of the UFO gauge. The fourth is the
    // batter's side: 1 puts the special gauge at -102, 0 at 102.
    ui->Init(5000, 300, 3, 1, 5, false, false, false);
    for (const char* p : {"EnemyHpGauge", "BatHpGauge", "SpGauge"}) EXPECT_TRUE(Shown(p)) << p;
    EXPECT_FLOAT_EQ(Get<sb::Slider>("EnemyHpGauge")->maxValue(), 5000);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 5000);
    EXPECT_FLOAT_EQ(X("SpGauge"), -102) << "left-handed";
    EXPECT_FALSE(ui->isRevenge);
    ui->Init(5000, 300, 3, 0, 5, false, false, false);
    EXPECT_FLOAT_EQ(X("SpGauge"), 102);

    // The single gauges are hidden by hand before the mode changes, so that the parallel checks
    // start from a clear screen.
    ui->SetActiveHpSpGauge(false);
    EXPECT_FALSE(Shown("BatHpGauge"));
    EXPECT_FALSE(Shown("SpGauge"));
    // Taken before InitParallel, since the side given there must not mirror the parallel gauges as
    // Init does with the single one.
    const float rX = X("SpGaugeParallelR"), lX = X("SpGaugeParallelL");
    ui->InitParallel(8000, 220, 180, 12, 7, 1, true, false, false);
    for (const char* p : {"EnemyHpGauge", "BatHpGaugeParallelR", "BatHpGaugeParallelL",
                          "SpGaugeParallelR", "SpGaugeParallelL"})
        EXPECT_TRUE(Shown(p)) << p;
    EXPECT_TRUE(ui->isRevenge);
    EXPECT_TRUE(ui->spGaugeParallelR->isParallel && ui->spGaugeParallelL->isParallel);
    EXPECT_FLOAT_EQ(X("SpGaugeParallelR"), rX) << "parallel gauges keep their places";
    EXPECT_FLOAT_EQ(X("SpGaugeParallelL"), lX);
    EXPECT_FLOAT_EQ(Get<sb::Slider>("BatHpGaugeParallelR")->maxValue(), 220);
    EXPECT_FLOAT_EQ(Value("BatHpGaugeParallelL"), 180);
    ui->SetActiveHpSpGaugeParallel(false);
    for (const char* p :
         {"BatHpGaugeParallelR", "BatHpGaugeParallelL", "SpGaugeParallelR", "SpGaugeParallelL"})
        EXPECT_FALSE(Shown(p)) << p;
}

TEST_F(HudControllerTest, HideOperationsHideOnlyWhatTheyName) {
    Build();
    ui->Init(5000, 300, 3, 0, 5, false, false, false);
    ui->SetBallNum(3);
    ui->ShowCombo(4);
    // Hidden first so that the next call has something to undo: HideHud(false) does not merely
    // leave the UFO gauge alone, it turns it on.
    ui->HideEnemyHpGauge();
    ui->HideHud(false);
    EXPECT_TRUE(Shown("EnemyHpGauge")) << "HideHud(false) shows the UFO gauge again";
    EXPECT_FALSE(Shown("Combo"));
    EXPECT_FALSE(Shown("BallCount"));
    // HideHud takes away the combo and the ball counter but not the bat's gauges; those have their
    // own calls below.
    EXPECT_TRUE(Shown("BatHpGauge"));
    ui->HideHud(true);
    EXPECT_FALSE(Shown("EnemyHpGauge"));
    ui->HideBatHpGauge();
    ui->HideSpGauge();
    EXPECT_FALSE(Shown("BatHpGauge"));
    EXPECT_FALSE(Shown("SpGauge"));
    EXPECT_FALSE(Shown("BatHpGaugeParallelR")) << "a hidden gauge stays hidden";
}

TEST_F(HudControllerTest, UfoGaugeDrainsOverTenFramesAndRestartsOnANewHit) {
    Build();
    ui->Init(1000, 300, 1, 0, 1, false, false, false);
    // The arguments are the new hit points, the ones before the hit, the damage and whether to
    // animate.
    ui->SetEnemyHpGauge(800, 1000, 200, false);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 800) << "not animated: at once";

    ui->SetEnemyHpGauge(700, 800, 100, true);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 800);
    EXPECT_TRUE(ui->enemyHpCouroutine.Running());
    // 800 to 700 in ten frames is 10 a frame, so four frames leave 760.
    Frames(4);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 760);
    // A second hit before the first drain ends: the gauge jumps to the new before-value.
    ui->SetEnemyHpGauge(500, 650, 150, true);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 650);
    // The drain is 650 to 500, 15 a frame: 635 after the first frame, 515 after the ninth. The
    // tolerance allows for float steps; the tenth frame must land on 500 exactly.
    for (int f = 1; f <= 9; ++f) {
        Frames(1);
        EXPECT_NEAR(Value("EnemyHpGauge"), 650 - 15 * f, 1e-3) << f;
    }
    Frames(1);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 500);
    EXPECT_FALSE(ui->enemyHpCouroutine.Running());
    // Had the first drain survived, it would still be pulling the gauge towards its own target of
    // 700.
    Frames(5);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 500) << "the stopped drain does not come back";

    // No damage: the gauge holds for ten frames and ends on hp.
    ui->SetEnemyHpGauge(480, 500, 0, true);
    // The step comes from the damage, here 0, so the bar stays at the before-value of 500 and
    // takes the new value of 480 on the tenth frame.
    Frames(9);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 500);
    Frames(1);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 480);
    // Below 0 the slider shows an empty gauge.
    ui->SetEnemyHpGauge(-30, 480, 510, false);
    EXPECT_FLOAT_EQ(Value("EnemyHpGauge"), 0);
}

TEST_F(HudControllerTest, ShowJudgeShowsTheSignOnlyForGoodAndGreat) {
    Build();
    struct Case {
        const char* code;
        bool isFast;
        const char* sign;  // "" none
    };
    // Codes g and o get a sign and the others do not, whatever isFast says. The cases run on one
    // HUD, so p after o also checks that no sign is left over.
    const Case cases[] = {{"g", true, "fast"}, {"o", false, "slow"}, {"g", false, "slow"},
                          {"o", true, "fast"}, {"p", true, ""},      {"s", true, ""},
                          {"t", false, ""}};
    for (const Case& c : cases) {
        ui->ShowJudge(c.code, c.isFast);
        EXPECT_TRUE(Shown("Judge")) << c.code;
        const bool signed_ = *c.sign != 0;
        EXPECT_EQ(Shown("Timing"), signed_) << c.code << c.isFast;
        if (signed_) {
            auto* t = Get<TimingController>("Timing");
            EXPECT_EQ(Sprite("Timing"), std::string(c.sign) == "fast" ? t->fast : t->slow);
        }
        // The banner's clip ends and hides it; the sign goes by itself.
        Frames(56);
        EXPECT_FALSE(Shown("Judge")) << c.code;
        // 86 frames since the call by now, enough for the sign's delay, fade-in, hold of 0.75 s
        // and fade-out.
        Frames(30);
        EXPECT_FALSE(Shown("Timing")) << c.code;
        // A handler left on myEvent would pile up with each judgement and fire again for the next
        // one.
        EXPECT_EQ(Get<JudgeController>("Judge")->myEvent.Count(), 0) << "the handler left";
    }
}

TEST_F(HudControllerTest, StopAndHideJudgeClearsBothAtOnce) {
    Build();
    // Both modes have separate banner and sign objects and separate calls, but must behave alike.
    for (bool parallel : {false, true}) {
        const std::string j = parallel ? "JudgeParallel" : "Judge";
        const std::string t = parallel ? "TimingParallel" : "Timing";
        if (parallel)
            ui->ShowJudgeParallel("g", true, false);
        else
            ui->ShowJudge("g", true);
        // Ten frames put the sign past its delay and leave the banner's clip running, so the stop
        // really interrupts both.
        Frames(10);
        ASSERT_TRUE(Shown(j) && Shown(t));
        if (parallel)
            ui->StopAndHideJudgeParallel();
        else
            ui->StopAndHideJudge();
        EXPECT_FALSE(Shown(j));
        EXPECT_FALSE(Shown(t));
        // Without dropping the tween the old fade could go on and hide the sign of the next
        // judgement too early.
        EXPECT_FALSE(Get<TimingController>(t)->tween);
        EXPECT_FALSE(Get<JudgeController>(j)->anime->enabled());
        // The next judgement plays again.
        if (parallel)
            ui->ShowJudgeParallel("o", false, true);
        else
            ui->ShowJudge("o", false);
        // Stopping turned the animator off, so showing has to turn it on again, or the banner
        // would stand still and never reach its end.
        EXPECT_TRUE(Get<JudgeController>(j)->anime->enabled());
        Frames(120);
        EXPECT_FALSE(Shown(j));
        EXPECT_FALSE(Shown(t));
    }
}

TEST_F(HudControllerTest, PauseButtonRaisesOncePerPause) {
    Build();
    int pauses = 0;
    ui->EventPause.Add([&] { ++pauses; });
    auto* button = Get<sb::Button>("SafeArea/ButtonPause");
    ui->ShowPauseButton();
    ui->ShowPauseButton();  // shown twice still binds once
    EXPECT_TRUE(Shown("SafeArea/ButtonPause"));
    EXPECT_EQ(button->onClick.Count(), 1);
    button->onClick.Invoke();
    // The first press uses the button up; it answers again after Resume.
    button->onClick.Invoke();
    EXPECT_EQ(pauses, 1) << "two quick presses";
    ui->Resume();
    button->onClick.Invoke();
    EXPECT_EQ(pauses, 2);
    // Paused by the back key, without the button: Resume still leaves a single binding.
    ui->Resume();
    // Called when no press came before it. If Resume bound without clearing first, the count would
    // be 2 and a press would raise two pauses.
    ui->Resume();
    EXPECT_EQ(button->onClick.Count(), 1);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(pauses, 3);
    ui->HidePauseButton();
    EXPECT_FALSE(Shown("SafeArea/ButtonPause"));
    EXPECT_EQ(button->onClick.Count(), 0);
}

// On screens wider than the reference the canvas matches height: the pause button keeps to the
// 270 units in the middle, in their corner.
TEST_F(HudControllerTest, PauseButtonStaysOverTheFieldOnEveryShape) {
    struct Case {
        int w, h;
        float match;
    };
    Build();
    // With match 0 the canvas is 270 units wide and its edges are the limits. At 768 by 1024 with
    // match 1 it is wider than that, so a button tied to the canvas edge would lie beyond 135.
    for (Case c : {Case{540, 960, 0}, {540, 1170, 0}, {768, 1024, 1}}) {
        sb::Screen::SetSize(c.w, c.h);
        canvas->GetComponent<sb::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        // Lets the canvas take the new size before its rectangles are read.
        Frames(1);
        // Canvas units have their origin at the centre of the screen.
        const float left = -135, right = 135;
        const float top = canvas->GetComponent<sb::Canvas>()->size().y / 2;
        const sb::Rect pause = CanvasRect(canvas->Find("SafeArea/ButtonPause"));
        EXPECT_GE(pause.x, left) << c.w << "x" << c.h;
        EXPECT_LE(pause.xMax(), right) << c.w << "x" << c.h;
        // The left limit here is 75, which rules out a button that merely sits somewhere within
        // the field.
        EXPECT_GE(pause.x, right - 60) << c.w << "x" << c.h << ": still in the corner";
        EXPECT_LE(pause.yMax(), top) << c.w << "x" << c.h;
    }
}

TEST_F(HudControllerTest, PlayBallBannerReportsItsEndOnceAndHides) {
    Build();
    int ended = 0;
    ui->EndPlayBallAnimationEvent.Add([&] { ++ended; });
    ui->ShowPlayBall();
    EXPECT_TRUE(Shown("PlayBall"));
    EXPECT_EQ(Get<sb::Animator>("PlayBall")->CurrentState(), "PlayBall");
    // The end falls between frame 95 and frame 98, so nothing may be reported yet.
    Frames(94);
    EXPECT_EQ(ended, 0);
    Frames(4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown("PlayBall"));
    // A second banner (the next stage of a run) reports once again.
    ui->ShowPlayBall();
    // The listener was added once, so 3 here would mean that the first banner left its own handler
    // behind.
    Frames(100);
    EXPECT_EQ(ended, 2);
}

TEST_F(HudControllerTest, RunCounterOrLimitedCounterByMode) {
    Build();
    // The sixth argument chooses the run's counter, which also takes three digits such as 120.
    ui->Init(1000, 300, 11, 0, 1, true, false, false);
    ui->SetBallNum(120);
    EXPECT_TRUE(Shown("BallCountRevenge"));
    EXPECT_FALSE(Shown("BallCount"));
    // The counter of the old mode has to be cleared by hand before Init switches modes on the same
    // HUD.
    ui->HideHud(false);
    ui->Init(1000, 300, 2, 0, 1, false, false, false);
    ui->SetBallNum(12);
    EXPECT_TRUE(Shown("BallCount"));
    EXPECT_FALSE(Shown("BallCountRevenge"));
}

TEST_F(HudControllerTest, HideBatDamageNumHidesTheDigitsOfShownGauges) {
    Build();
    ui->Init(1000, 300, 1, 0, 1, false, false, false);
    ui->SetBatHpGauge(290, 300, 10, true);
    Frames(10);
    // Makes sure a damage of 10 has its tens digit on screen, or the hiding below would prove
    // nothing.
    ASSERT_TRUE(Shown("BatHpGauge/BatDamageNum10"));
    ui->HideBatDamageNum();
    EXPECT_FALSE(Shown("BatHpGauge/BatDamageNum10"));
    EXPECT_FALSE(Shown("BatHpGauge/BatDamageNum1"));
}

TEST_F(HudControllerTest, TheFirstMatchAfterInstallationOpensFromBlack) {
    // 0 stands for a first start and 1, in the next test, for a later one; this alone decides
    // whether the black transition is shown.
    Build(0);
    EXPECT_TRUE(Shown("TransitionUi"));
    EXPECT_EQ(Get<TransitionBlackController>("TransitionUi")->animator->CurrentState(), "out");
}

TEST_F(HudControllerTest, LaterMatchesStartWithTheTransitionHidden) {
    Build(1);
    EXPECT_FALSE(Shown("TransitionUi"));
}

TEST_F(HudControllerTest, PlayFieldCornersBecomeScreenPoints) {
    Build();
    sb::GameObject* cam = sb::World::CreateObject("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<sb::Camera>();
    // Half the visible height in world units, so y 240 and -240 are the upper and lower screen
    // edges.
    c->SetOrthographicSize(240);
    Frames(1);
    ui->SetScreenSize({-135, 240, 5}, {135, -240, 5});
    const sb::Vec3 tl = c->WorldToScreen({-135, 240, 5});
    EXPECT_FLOAT_EQ(ui->topLeft.x, tl.x);
    EXPECT_FLOAT_EQ(ui->topLeft.y, tl.y);
    // Depth is dropped: the corners lie at z 5 in the world but are kept as flat screen points.
    EXPECT_FLOAT_EQ(ui->topLeft.z, 0);
    EXPECT_FLOAT_EQ(ui->bottomRight.z, 0);
    EXPECT_GT(ui->bottomRight.x, ui->topLeft.x);
}

}  // namespace
}  // namespace game::test
