#include <string>
#include <vector>

#include "home/shell/home_shell_fixture.h"
#include "home/shell/home_txt_manager.h"
#include "home/shell/window_setting_controller.h"
#include "widgets/on_off_toggle_controller.h"
#include "widgets/txt_controller.h"

namespace game::test {
namespace {

// The settings window opened from the footer over the shipped home scene.
class SettingsTest : public HomeShellTest {
  protected:
    void OpenSettings() {
        OpenHome();
        Frames(40);  // past the black transition of the arrival
        Press(footer->buttonSetting);
        setting = windows->WindowSetting;
        ASSERT_NE(setting, nullptr);
        ASSERT_TRUE(Shown(setting));
        Seconds(0.6f);
    }
    static bool On(OnOffToggleController* t) {
        EXPECT_NE(Shown(t->ToggleOn), Shown(t->ToggleOff));
        return Shown(t->ToggleOn);
    }
    // The switch's shown button, as a tap on it.
    static void Tap(OnOffToggleController* t) { Press(On(t) ? t->ToggleOn : t->ToggleOff); }
    // The effect source the last click went to.
    sb::AudioSource* Clicked() const {
        for (auto* s : sm->seSources())
            if (s->isPlaying()) return s;
        return nullptr;
    }

    WindowSettingController* setting = nullptr;
};

TEST_F(SettingsTest, SavedMusicOffOpensOffAndTurningItOnUnmutesTheTrackWhereItIs) {
    sb::Prefs::SetInt("bgm", 0);
    OpenSettings();
    // The map's music playing muted, as the title leaves it with this setting.
    sm->ChangeBgmVolume(true);
    sm->PlayBGM(SoundData::BGM_MAP, 2);
    Frames(1);
    sb::AudioSource* music = sm->bgmSource();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_FALSE(On(setting->ToggleBgm));
    EXPECT_TRUE(On(setting->ToggleSe));
    Seconds(1);
    const double before = music->time();
    ASSERT_GT(before, 0.5);
    Tap(setting->ToggleBgm);
    EXPECT_EQ(sb::Prefs::GetInt("bgm", -1), 1);
    EXPECT_EQ(g().bgm, 1);
    EXPECT_TRUE(On(setting->ToggleBgm));
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GE(music->time(), before);  // not started again
    // And off again: muted, still playing.
    Tap(setting->ToggleBgm);
    EXPECT_EQ(sb::Prefs::GetInt("bgm", -1), 0);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(On(setting->ToggleBgm));
}

TEST_F(SettingsTest, TheEffectsClickIsSilencedSwitchingOffAndHeardSwitchingOn) {
    OpenSettings();
    ASSERT_TRUE(On(setting->ToggleSe));
    Frames(120);  // the window's own sounds have ended
    ASSERT_EQ(Sounding(), 0);
    Tap(setting->ToggleSe);
    sb::AudioSource* click = Clicked();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->mute());
    EXPECT_EQ(sb::Prefs::GetInt("se", -1), 0);
    EXPECT_FALSE(On(setting->ToggleSe));
    Frames(120);
    Tap(setting->ToggleSe);
    click = Clicked();
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->mute());
    EXPECT_EQ(sb::Prefs::GetInt("se", -1), 1);
    EXPECT_TRUE(On(setting->ToggleSe));
    // Each tap answered once: the shown button was bound afresh, the hidden one not at all.
    EXPECT_EQ(setting->ToggleSe->ToggleOff->onClick.Count(), 0);
}

TEST_F(SettingsTest, AChosenLanguageIsSavedAndShownOnEveryListedImageWithTheWindowOpen) {
    sb::Prefs::SetInt("language", 0);
    OpenSettings();
    sb::Button* const buttons[] = {setting->ButtonJp, setting->ButtonEn, setting->ButtonCn,
                                   setting->ButtonKr, setting->ButtonTw};
    sb::Image* const selected[] = {setting->ButtonJpOn, setting->ButtonEnOn, setting->ButtonCnOn,
                                   setting->ButtonKrOn, setting->ButtonTwOn};
    HomeTxtManager* texts = setting->homeTxtManager;
    ASSERT_NE(texts, nullptr);
    const char* codes[] = {"ja", "en", "zh-Hans", "ko", "zh-Hant"};
    int current = 0;
    for (int next : {1, 3, 4, 2, 0}) {
        SCOPED_TRACE(codes[next]);
        // Only the current language cannot be chosen again.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Shown(buttons[i]), i != current) << i;
            EXPECT_EQ(Shown(selected[i]), i == current) << i;
        }
        Press(buttons[next]);
        EXPECT_EQ(sb::Prefs::GetInt("language", -1), next);
        EXPECT_EQ(sb::Language(), next);  // labels and plain text images follow
        for (auto& w : texts->goList) {
            auto* t = w.get()->GetComponent<TxtController>();
            ASSERT_NE(t, nullptr) << w.get()->name();
            EXPECT_EQ(t->shownSprite().rfind(std::string("text:") + codes[next] + ":", 0), 0u)
                << w.get()->name() << " shows " << t->shownSprite();
        }
        EXPECT_TRUE(Shown(setting));
        current = next;
    }
    // The review text of this very window is on the list.
    auto* review = sb::World::Find("UiWindow/WindowSetting/ReviewPlease");
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->GetComponent<TxtController>()->shownSprite(), "text:ja:home_shell.rate_body");
}

TEST_F(SettingsTest, ReviewSavesTheFlagAndOpensTheStoreEachPressAndCloseHandsTheGateBack) {
    OpenSettings();
    std::vector<std::string> links;
    sb::trace::SetObserver([&](std::string_view event, auto) {
        if (event == "link") links.emplace_back(event);
    });
    EXPECT_TRUE(hub->isDisable);
    Press(setting->ButtonReview);
    Press(setting->ButtonReview);
    sb::trace::SetObserver(nullptr);
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(sb::Prefs::GetInt("isReview", 0), 1);
    EXPECT_TRUE(Shown(setting));
    Press(setting->ButtonClose);
    Press(setting->ButtonClose);  // during the closing: nothing more
    Seconds(0.6f);
    EXPECT_FALSE(Shown(setting));
    EXPECT_FALSE(Shown(windows->BlackAlpha));
    EXPECT_FALSE(hub->isDisable);
    EXPECT_FALSE(footer->isDisable);
    EXPECT_EQ(windows->EventOnClose.Count(), 0);
}

}  // namespace
}  // namespace game::test
