#pragma once

#include "home/shell/home_window.h"
#include "widgets/sound_switches.h"

namespace sb {
class Image;
}

namespace game {

class HomeTxtManager;
class OnOffToggleController;

// The settings window: the music and effects switches, the five languages (the current one
// shows its selected look and cannot be chosen again), the review button and close. A language
// is saved and shown on the whole home scene at once; the window stays open.
//
// Settings: {"HomeTxtManagerObj": object path}
class WindowSettingController : public HomeWindow {
  public:
    static constexpr int kLanguages = 5;

    OnOffToggleController* ToggleBgm = nullptr;
    OnOffToggleController* ToggleSe = nullptr;
    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonJp = nullptr;
    sb::Button* ButtonEn = nullptr;
    sb::Button* ButtonCn = nullptr;
    sb::Button* ButtonKr = nullptr;
    sb::Button* ButtonTw = nullptr;
    sb::Image* ButtonJpOn = nullptr;
    sb::Image* ButtonEnOn = nullptr;
    sb::Image* ButtonCnOn = nullptr;
    sb::Image* ButtonKrOn = nullptr;
    sb::Image* ButtonTwOn = nullptr;
    sb::Button* ButtonReview = nullptr;
    sb::GameObject* HomeTxtManagerObj = nullptr;
    HomeTxtManager* homeTxtManager = nullptr;

    void Configure(const sb::Settings& s) override;

    // Rebuilt from the saved settings on every opening.
    void SetSettingWindow();
    void ChangeBgmOff() { switches_.Set(true, false); }
    void ChangeBgmOn() { switches_.Set(true, true); }
    void ChangeSeOff() { switches_.Set(false, false); }
    void ChangeSeOn() { switches_.Set(false, true); }
    void OnJp() { OnLanguage(0); }
    void OnEn() { OnLanguage(1); }
    void OnCn() { OnLanguage(2); }
    void OnKr() { OnLanguage(3); }
    void OnTw() { OnLanguage(4); }
    void OnReview();
    void Close();
    void SetLanguagebButton();

  private:
    void OnLanguage(int index);
    sb::Button* LanguageButton(int index) const;
    sb::Image* LanguageOn(int index) const;
    SoundSwitches switches_;
};

}  // namespace game
