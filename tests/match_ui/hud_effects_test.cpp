/*
 * Measures the HUD's moving and changing parts one by one: combo digits, special gauges, the
 * judgement banner, the fast or slow sign and the icons. Calls go through the HUD controller where
 * it offers them and straight to a part's own controller otherwise. Expected sprites are mostly
 * read from the controllers' fields, so a changed picture does not break a test, while positions,
 * fills and frame counts are fixed numbers. Animated values are sampled after Frames, as they do
 * not move in the call itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "hud_fixture.h"
#include "match_ui/combo_controller.h"
#include "match_ui/gauge_icon_controller.h"
#include "match_ui/judge_controller.h"
#include "match_ui/sp_gauge_controller.h"
#include "match_ui/timing_controller.h"
#include "match_ui/timing_icon_controller.h"
#include "platform/anim/animator.h"
#include "platform/scene/settings.h"
#include "platform/ui/rect_transform.h"

namespace game::test {
namespace {

using HudEffectsTest = HudTest;

TEST_F(HudEffectsTest, ComboDigitsCloseUpAroundANarrowOne) {
    Build();
    struct Case {
        int value;
        const char* shown;
        std::optional<float> x100, x10;  // none: the place is hidden
    };
    // The tens stand at -47 and the hundreds at -64, and each 1 to the right of a digit moves it 7
    // closer. In 111 two of them bring the hundreds to -50; in 210 one brings them to -57. Values
    // are held between 0 and 999.
    const Case cases[] = {
        {7, "7", {}, {}},       {10, "10", {}, -47},     {21, "21", {}, -40},
        {101, "101", -57, -40}, {111, "111", -50, -40},  {210, "210", -57, -47},
        {999, "999", -64, -47}, {1000, "999", -64, -47}, {0, "0", {}, {}},
        {-3, "0", {}, {}},
    };
    for (const Case& c : cases) {
        ui->ShowCombo(c.value);
        EXPECT_EQ(Digits("Combo", {"ComboNum100", "ComboNum10", "ComboNum1"}), c.shown) << c.value;
        EXPECT_EQ(Obj("Combo/ComboNum100")->activeSelf(), c.x100.has_value()) << c.value;
        // Leading places are hidden, but a zero inside a number is not: 101 keeps its tens place.
        EXPECT_EQ(Obj("Combo/ComboNum10")->activeSelf(), c.x10.has_value()) << c.value;
        if (c.x100) {
            EXPECT_FLOAT_EQ(X("Combo/ComboNum100"), *c.x100) << c.value;
        }
        if (c.x10) {
            EXPECT_FLOAT_EQ(X("Combo/ComboNum10"), *c.x10) << c.value;
        }
    }
}

TEST_F(HudEffectsTest, EachComboSlidesInFromTheRightBackToItsPlace) {
    Build();
    // Read before the first combo, since ShowCombo moves the object at once.
    const sb::Vec3 home = Obj("Combo")->transform().localPosition;
    const float width = Get<sb::RectTransform>("Combo")->rect().w;
    ui->ShowCombo(3);
    EXPECT_FLOAT_EQ(X("Combo"), home.x + width);
    Frames(4);
    EXPECT_GT(X("Combo"), home.x);
    EXPECT_LT(X("Combo"), home.x + width);
    // The slide starts over from the right. If it took the half-way position as its goal, the
    // combo would drift further from home with each quick hit.
    ui->ShowCombo(4);  // before the slide has ended
    Frames(10);
    EXPECT_FLOAT_EQ(X("Combo"), home.x);
    EXPECT_FLOAT_EQ(Obj("Combo")->transform().localPosition.y, home.y);
    ui->HideCombo();
    EXPECT_FALSE(Shown("Combo"));
}

TEST_F(HudEffectsTest, SpecialGaugeSlidesOrJumpsByDirection) {
    Build();
    ui->Init(1000, 100, 1, 0, 1, false, false, false);
    auto* bar = Get<sb::Image>("SpGauge/SpGaugeBar");
    struct Case {
        const char* name;
        float from, to;
        bool isPlus;
        std::vector<float> frames;  // the fill after each frame
        bool full;
    };
    // A slide takes ten frames, here 0.05 a frame for a change of 0.5. When the change runs
    // against isPlus, the bar goes to the target in one frame instead.
    const Case cases[] = {
        {"fills",
         0.5f,
         1,
         true,
         {0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1},
         true},
        {"shrinks",
         1,
         0.5f,
         false,
         {0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f},
         false},
        {"loss while gaining jumps", 1, 0, true, {0}, false},
        {"gain while losing jumps", 0.2f, 0.6f, false, {0.6f}, false},
    };
    for (const Case& c : cases) {
        // Sets the bar directly, because a slide starts from what the bar shows and not from a
        // remembered value.
        bar->SetFillAmount(c.from);
        ui->SetSpGauge(c.to, c.isPlus);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.from) << c.name << ": nothing moves before a frame";
        for (size_t f = 0; f < c.frames.size(); ++f) {
            Frames(1);
            EXPECT_NEAR(bar->fillAmount(), c.frames[f], 1e-5) << c.name << " frame " << f + 1;
        }
        // The overlay belongs to a gauge that has reached 1, and must go away again with the next
        // loss.
        EXPECT_EQ(Shown("SpGauge/SpGaugeAnimation"), c.full) << c.name;
        // Extra frames catch a slide that runs past its target.
        Frames(3);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.to) << c.name << ": settled";
    }
}

TEST_F(HudEffectsTest, AFullGaugePlaysItsOverlayAndSound) {
    Build();
    ui->Init(1000, 100, 1, 0, 1, false, false, false);
    ui->SetSpGauge(1, true);
    Frames(10);
    ASSERT_TRUE(Shown("SpGauge/SpGaugeAnimation"));
    EXPECT_EQ(Get<sb::Animator>("SpGauge/SpGaugeAnimation")->CurrentState(), "spFull");
    ASSERT_TRUE(sound->lastSe());
    EXPECT_EQ(sound->lastSe()->sName, SoundData::SE_GAME_BATTER_SP_FULL.sName);
}

TEST_F(HudEffectsTest, AParallelGaugeShowsOneAtTwoThirdsOfItsBar) {
    Build();
    ui->InitParallel(1000, 100, 100, 1, 1, 2, false, false, false);
    auto* bar = Get<sb::Image>("SpGaugeParallelR/SpGaugeBar");
    ui->SetSpGaugeParallelR(1, true);
    Frames(1);
    // A value of 1 is a fill of 0.66, so a tenth of the way is 0.066.
    EXPECT_NEAR(bar->fillAmount(), 0.066f, 1e-5);
    Frames(9);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.66f);
    EXPECT_TRUE(Shown("SpGaugeParallelR/SpGaugeAnimation"));
    // Read back as a value of 1: a further half-loss slides from 1.
    ui->SetSpGaugeParallelR(0.5f, false);
    Frames(1);
    // The fill of 0.66 is turned back into 1 before the slide, which then loses 0.05 a frame: 0.95
    // after the first, times 0.66. Taking 0.66 as the value would start the slide too low.
    EXPECT_NEAR(bar->fillAmount(), 0.95f * 0.66f, 1e-5);
    Frames(9);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.33f);
    EXPECT_FALSE(Shown("SpGaugeParallelR/SpGaugeAnimation"));
}

TEST_F(HudEffectsTest, JudgementBannerByCode) {
    Build();
    auto* j = Get<JudgeController>("Judge");
    auto* rt = Get<sb::RectTransform>("Judge");
    struct Case {
        const char* code;
        // Points into the controller, so the expected picture is whatever its settings gave it.
        const std::string* sprite;
        int w, h;
        const char* state;
    };
    // The order matters: s comes last, and the check for codes b and c below expects its banner to
    // be still there.
    const Case cases[] = {{"p", &j->perfect, j->perfectWidth, j->nHeight, "ShowJudge"},
                          {"g", &j->great, j->greatWidth, j->nHeight, "ShowJudge"},
                          {"o", &j->good, j->goodWidth, j->nHeight, "ShowJudge"},
                          {"t", &j->bad, j->badWidth, j->nHeight, "ShowBad"},
                          {"s", &j->Sp, j->spWidth, j->spHeight, "ShowJudge"}};
    for (const Case& c : cases) {
        j->SetJudge(c.code);
        EXPECT_EQ(Sprite("Judge"), *c.sprite) << c.code;
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, static_cast<float>(c.w)) << c.code;
        EXPECT_FLOAT_EQ(rt->sizeDelta().y, static_cast<float>(c.h)) << c.code;
        EXPECT_EQ(j->anime->CurrentState(), c.state) << c.code;
        EXPECT_TRUE(j->anime->enabled()) << c.code;
    }
    // A broken bat or a leftover ball keeps the last banner and only lets the clip run.
    j->StopAnime();
    for (const char* code : {"b", "c"}) {
        j->SetJudge(code);
        EXPECT_EQ(Sprite("Judge"), j->Sp) << code;
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, static_cast<float>(j->spWidth)) << code;
        EXPECT_TRUE(j->anime->enabled()) << code;
    }
}

TEST_F(HudEffectsTest, BannerClipsEndWithTheirEvent) {
    Build();
    auto* j = Get<JudgeController>("Judge");
    int ended = 0;
    j->myEvent.Add([&] { ++ended; });
    // SetJudge is called directly here and does not show the object, and a hidden one would not
    // animate.
    Obj("Judge")->SetActive(true);
    for (const char* code : {"p", "t"}) {
        j->SetJudge(code);
        // Both clips, for p and for t, send their event on frame 54 or 55. The second round also
        // shows that a clip restarts from its beginning.
        Frames(53);
        EXPECT_EQ(ended, 0) << code;
        Frames(2);
        EXPECT_EQ(ended, 1) << code;
        ended = 0;
    }
}

TEST_F(HudEffectsTest, FastSlowSignFadesInHoldsAndHidesItselfOnScaledTime) {
    Build();
    auto* t = Get<TimingController>("Timing");
    auto* img = Get<sb::Image>("Timing");
    t->Show(false);
    EXPECT_EQ(img->sprite(), t->slow);
    EXPECT_TRUE(Shown("Timing"));
    // The sign is active from the start but transparent, so being shown does not yet mean being
    // visible.
    EXPECT_FLOAT_EQ(img->alpha(), 0);
    Frames(6);  // the 0.1 s delay
    EXPECT_NEAR(img->alpha(), 0, 1e-4);
    // Sixty frames would be more than enough to finish the fade-in if the tween ran on real time.
    sb::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(img->alpha(), 0, 0.05f) << "frozen while paused";
    // The scale is global, so it must be set back for the rest of the test to move.
    sb::Time::SetTimeScale(1);
    Frames(12);
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    Frames(45 + 10);  // held 0.75 s, then half the fade-out
    EXPECT_TRUE(Shown("Timing"));
    EXPECT_LT(img->alpha(), 1);
    Frames(3);
    EXPECT_FALSE(Shown("Timing"));
    // The finished tween is released, so a later Show or stop does not meet an old one.
    EXPECT_FALSE(t->tween);
}

TEST_F(HudEffectsTest, JudgementIconsByCode) {
    Build();
    sb::GameObject* o = sb::World::CreateObject("Icon", canvas);
    o->AddComponent<sb::RectTransform>();
    o->AddComponent<sb::Image>();
    auto* icon = o->AddComponent<TimingIconController>();
    // Made in code, so configured by hand as the loader would.
    icon->Configure(sb::Settings(nlohmann::json::object(), "test", o, nullptr));
    Frames(1);
    const std::pair<const char*, const std::string*> cases[] = {
        {"p", &icon->P},  {"g", &icon->G1}, {"o", &icon->G2}, {"t", &icon->B},
        {"b", &icon->X1}, {"c", &icon->X2}, {"s", &icon->S}};
    for (const auto& [code, sprite] : cases) {
        icon->SetTiming(code);
        EXPECT_EQ(o->GetComponent<sb::Image>()->sprite(), *sprite) << code;
    }
    // The last known code was s, hence its sprite is expected.
    icon->SetTiming("n");
    EXPECT_EQ(o->GetComponent<sb::Image>()->sprite(), icon->S) << "unknown codes keep the icon";
}

TEST_F(HudEffectsTest, GaugeIconsByNumberAndSide) {
    Build();
    auto* icon = Get<GaugeIconController>("BatHpGauge/IconBat");
    struct Case {
        int num, side;
        const std::string* sprite;
    };
    // Side 0 takes the picture ending in _1, side 1 the one ending in _2, and 3 the plain one.
    // Number 5 looks the same for both sides. Numbers out of range fall back to an end: 14 gives
    // Icon13, and 0 gives the plain Icon1 even with side 0.
    const Case cases[] = {
        {12, 1, &icon->Icon12_2}, {12, 0, &icon->Icon12_1}, {12, 3, &icon->Icon12},
        {1, 1, &icon->Icon1_2},   {1, 0, &icon->Icon1_1},   {1, 3, &icon->Icon1},
        {5, 0, &icon->Icon5},     {5, 1, &icon->Icon5},     {13, 3, &icon->Icon13},
        {14, 3, &icon->Icon13},   {0, 0, &icon->Icon1}};
    for (const Case& c : cases) {
        icon->SetIcon(c.num, c.side);
        EXPECT_EQ(Sprite("BatHpGauge/IconBat"), *c.sprite) << c.num << "/" << c.side;
    }
    // The UFO icon's list is the stage's.
    ui->Init(1000, 100, 7, 0, 1, false, false, false);
    // Init's third argument, 7, chooses the picture.
    EXPECT_EQ(Sprite("EnemyHpGauge/IconUfo"), "match_ui/hud/icon_ufo_7");
}

}  // namespace
}  // namespace game::test
