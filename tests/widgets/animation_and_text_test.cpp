/*
 * Exercises the clip player, the localized images and the mission star on a headless engine, where
 * frames advance only when a test asks for them. The usual path is to build objects from scene
 * text, components or a template, call the widget, step some frames, then read the animator,
 * sprite or active flags. Seconds turns a time into whole frames at 60 a second, so 0.6 s is 36
 * frames. The game texts take their language from the game manager's record, while the title image
 * is tested with only a device locale set.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/render/text_table.h"
#include "platform/ui/image.h"
#include "widget_fixture.h"
#include "widgets/game_txt_manager.h"
#include "widgets/mission_view_controller.h"
#include "widgets/simple_animation.h"
#include "widgets/title_text_controller.h"
#include "widgets/txt_controller.h"

namespace game::test {
namespace {

// Runs one object carrying an Animator with a single state, "pop", and the SimpleAnimation that
// drives it. The listener added in SetUp counts reported clip ends in `ends`, so a test can tell a
// finished clip from one that was restarted or stopped.
class SimpleAnimationTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(
            sb::World::LoadSceneFromText("Pop", R"({"objects": [{"name": "Pop", "components": [
            {"type": "Animator", "states": {"pop": "widgets/simple_pop"}},
            {"type": "SimpleAnimation"}]}]})"));
        sb::GameObject* o = sb::World::Find("Pop");
        ASSERT_NE(o, nullptr);
        animator = o->GetComponent<sb::Animator>();
        anim = o->GetComponent<SimpleAnimation>();
        anim->myEvent.Add([this] { ++ends; });
    }
    sb::Animator* animator = nullptr;
    SimpleAnimation* anim = nullptr;
    int ends = 0;
};

// The first play is cut off after 36 frames and must report nothing. The 79 frames after the
// restart are enough for one whole clip, so `ends` is exactly 1.
TEST_F(SimpleAnimationTest, PlayRestartsAndTheClipEndIsReported) {
    anim->PlayAnimation("pop");
    Seconds(0.6f);
    const float mid = animator->NormalizedTime();
    EXPECT_GT(mid, 0.3f);
    anim->PlayAnimation("pop");  // the state already playing starts over
    Frames(1);
    EXPECT_LT(animator->NormalizedTime(), 0.1f);
    Seconds(1.3f);
    EXPECT_EQ(ends, 1);
}

// Two seconds would be ample for the clip to finish, so an unchanged time and no reported end
// prove the freeze. The next play must also bring the speed back to 1, or the clip would stay
// frozen.
TEST_F(SimpleAnimationTest, StopFreezesUntilTheNextPlay) {
    anim->PlayAnimation("pop");
    Seconds(0.5f);
    anim->StopAnimation();
    const float frozen = animator->NormalizedTime();
    Seconds(2);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), frozen);
    EXPECT_EQ(ends, 0);
    anim->PlayAnimation("pop");
    Seconds(1.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(animator->speed(), 1);
}

// LateUpdate rounds the position for drawing and OnPostRender puts the exact one back, so rounding
// never builds up in the movement. Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12
// and -2.5 gives -2.
TEST_F(SimpleAnimationTest, DrawsOnWholeUnitsAndKeepsTheTruePosition) {
    struct Case {
        sb::Vec3 truePos, drawn;
    };
    for (Case c : {Case{{10.5f, 3.7f, 2}, {10, 4, 2}}, Case{{11.5f, -2.5f, 0}, {12, -2, 0}},
                   Case{{-0.4f, 0.6f, 0}, {0, 1, 0}}}) {
        anim->transform().localPosition = c.truePos;
        anim->LateUpdate();
        EXPECT_EQ(anim->transform().localPosition, c.drawn);
        anim->OnPostRender();
        EXPECT_EQ(anim->transform().localPosition, c.truePos);
    }
}

// MakeText gives each language a sprite named after its own field, so the shown name tells
// directly which language was picked.
class TextTest : public WidgetTest {
  protected:
    TxtController* MakeText(sb::GameObject* parent = nullptr) {
        sb::GameObject* o = sb::World::CreateObject("Txt", parent);
        o->AddComponent<sb::Image>();
        auto* t = o->AddComponent<TxtController>();
        t->jp = "jp";
        t->en = "en";
        t->cn = "cn";
        t->kr = "kr";
        t->tw = "tw";
        t->sprList.clear();  // built from the fields at the first SetTxt
        return t;
    }
};

// The record's number picks the sprite in the order jp, en, cn, kr, tw, counted from 0.
TEST_F(TextTest, ShowsTheGameRecordsLanguage) {
    GameManager* gm = AddManager();
    TxtController* t = MakeText();
    const char* expected[] = {"jp", "en", "cn", "kr", "tw"};
    for (int lang = 0; lang < 5; ++lang) {
        gm->SetGameDataLanguage(lang);
        t->SetTxt();
        EXPECT_EQ(t->shownSprite(), expected[lang]);
    }
    // Written straight into the record, past the setter, so that SetTxt itself has to cope with a
    // number outside 0 to 4.
    gm->gameData->language = 9;  // a damaged record shows English
    t->SetTxt();
    EXPECT_EQ(t->shownSprite(), "en");
}

// A language without an image of its own falls back to English, as French does here. Both
// separators occur, and "zh-Hant" must reach the tw image by its script, with no region given.
TEST_F(TextTest, TitleImagesFollowTheDeviceLanguage) {
    struct Case {
        const char* locale;
        const char* sprite;
    };
    sb::GameObject* o = sb::World::CreateObject("Title");
    o->AddComponent<sb::Image>();
    auto* t = o->AddComponent<TitleTextController>();
    t->jp = "jp";
    t->en = "en";
    t->cn = "cn";
    t->kr = "kr";
    t->tw = "tw";
    t->sprList.clear();
    for (Case c : {Case{"fr_FR", "en"},
                   {"ja_JP", "jp"},
                   {"ko_KR", "kr"},
                   {"zh_CN", "cn"},
                   {"zh-Hant", "tw"}}) {
        sb::SystemInfo::SetLocaleOverride(c.locale);
        t->SetTxt();
        EXPECT_EQ(t->shownSprite(), c.sprite) << c.locale;
    }
}

// Language 3 is Korean, hence the "text:ko:" prefix on both sprites. The language is set before
// the scene loads and has to survive that load.
TEST_F(TextTest, MatchSceneManagerSetsEveryListedImageBeforeTheFirstFrame) {
    GameManager* gm = AddManager();
    gm->SetGameDataLanguage(3);
    const std::string scene = R"({"name":"Match","objects":[
      {"name":"GameManager","components":[{"type":"GameManager"}]},
      {"name":"Canvas","children":[
        {"name":"Tip","active":false,"components":[{"type":"Image"},{"type":"TxtController","key":"widgets.ad_not_ready"}]},
        {"name":"Label","components":[{"type":"Image"},{"type":"TxtController","key":"widgets.fukidashi"}]}]},
      {"name":"Texts","components":[{"type":"GameTxtManager",
         "loseTipsR1_txt_toWin":"Canvas/Tip","batter_rightHanded_label":"Canvas/Label"}]}]})";
    std::string error;
    ASSERT_TRUE(sb::World::LoadSceneFromText("Match", scene, &error)) << error;
    // The scene's own manager is a later duplicate; the record of the first one stays.
    Frames(1);
    auto* m = sb::World::Find("Texts")->GetComponent<GameTxtManager>();
    // Only the two references given in the scene are listed; a field left out, such as
    // tutorial1_txt, stays null and adds no entry.
    EXPECT_EQ(m->goList.size(), 2u);
    ASSERT_NE(m->loseTipsR1_txt_toWin, nullptr);
    ASSERT_NE(m->batter_rightHanded_label, nullptr);
    EXPECT_EQ(m->tutorial1_txt, nullptr);
    // The tip is hidden and still set.
    auto* tip = m->loseTipsR1_txt_toWin->GetComponent<sb::Image>();
    auto* label = m->batter_rightHanded_label->GetComponent<sb::Image>();
    EXPECT_EQ(tip->sprite(), "text:ko:widgets.ad_not_ready");
    EXPECT_EQ(label->sprite(), "text:ko:widgets.fukidashi");
}

TEST_F(TextTest, EveryLanguageHasTheWidgetTexts) {
    for (const char* key : {"widgets.ad_not_ready", "widgets.fukidashi"})
        for (int lang = 0; lang < 5; ++lang)
            EXPECT_TRUE(sb::TextTable::Has(lang, key)) << key << " " << lang;
}

using MissionStarTest = WidgetTest;

// Only the value 1 counts as earned; 2 shows the empty star just as 0 does.
TEST_F(MissionStarTest, EarnedOrEmptyAndThePop) {
    sb::GameObject* o = Instantiate("widgets/mission_star");
    auto* m = o->GetComponent<MissionViewController>();
    m->SetStar(1);
    EXPECT_TRUE(m->star->activeSelf());
    EXPECT_FALSE(m->starNo->activeSelf());
    for (int v : {0, 2}) {
        m->SetStar(v);
        EXPECT_FALSE(m->star->activeSelf()) << v;
        EXPECT_TRUE(m->starNo->activeSelf()) << v;
    }
    // The last SetStar(2) left the star hidden, so StarAnimation has to activate it before its
    // animator can play.
    m->StarAnimation();
    EXPECT_TRUE(m->star->activeSelf());
    auto* a = m->star->GetComponent<sb::Animator>();
    EXPECT_EQ(a->CurrentState(), "get");
    Seconds(0.2f);
    m->StarAnimation();  // a second pop starts over
    EXPECT_LT(a->NormalizedTime(), 0.1f);
    Seconds(0.6f);
    EXPECT_EQ(a->CurrentState(), "idle");
    EXPECT_FLOAT_EQ(m->star->transform().localScale.x, 1);
}

}  // namespace
}  // namespace game::test
