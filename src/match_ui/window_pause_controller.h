#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "widgets/sound_switches.h"

namespace sb {
class Button;
}

namespace game {

class OnOffToggleController;

// The pause window of the match: music and effects toggles, Play, Close and Home (no Home in the
// first match). Play and Close raise EventOnClose, Home raises EventOnHome.
class WindowPauseController : public sb::Component {
  public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kPressSeconds = 0.25f;

    OnOffToggleController* ToggleBgm = nullptr;
    OnOffToggleController* ToggleSe = nullptr;
    sb::Button* ButtonHome = nullptr;
    sb::Button* ButtonPlay = nullptr;
    sb::Button* ButtonClose = nullptr;
    sb::Event EventOnClose;
    sb::Event EventOnHome;

    void Configure(const sb::Settings&) override;

    // Prepares the window afresh from the saved settings, each time it opens.
    void SetWindowPause();
    void ChangeBgmOff();
    void ChangeBgmOn();
    void ChangeSeOff();
    void ChangeSeOn();
    void OnPlay();
    void OnClose();
    void OnHome();

  private:
    void ClearListeners();
    SoundSwitches switches_;
};

}  // namespace game
