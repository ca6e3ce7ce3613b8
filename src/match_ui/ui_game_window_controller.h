#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace sb

namespace game {

class WindowNoMoreBalls;
class WindowPauseController;

// The window canvas of the match scene: the shared black backdrop, the pause window and the two
// no-more-balls windows. Opens and closes them on unscaled time and relays what the player
// chose through its own events.
class UiGameWindowController : public sb::Component {
  public:
    static constexpr float kBackdropFade = 0.5f;
    static constexpr float kWindowFade = 0.3f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kClosedScale = 0.5f;

    sb::Image* BlackAlpha = nullptr;
    WindowPauseController* WindowPause = nullptr;
    WindowNoMoreBalls* WindowNoMoreBallsNormal = nullptr;
    WindowNoMoreBalls* WindowNoMoreBallsParallel = nullptr;

    sb::Event EventOnClosePause;
    sb::Event EventOnHomePause;
    sb::Event EventOnCloseNoPlusBall;
    sb::Event EventOnPlayPlusBall;
    sb::Event EventOnAdPlusBall;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    void Start() override;

    void OpenWindowPause();
    void CloseWindowPause();
    void OpenWindowNoMoreBallsNormal();
    void OpenWindowNoMoreBallsParallel();

    void OnCloseWindowPause();
    void OnHomePause();
    void OnAdPlusBall();
    void OnPlayPlusBall();
    void OnCloseWindowNoMoreBallsPlayPlusBall();
    void CloseWindowNoMoreBallsNormal();
    void OnCloseWindowNoMoreBalls();
    void OnAdPlusBallParallel();
    void OnPlayPlusBallParallel();
    void OnCloseWindowNoMoreBallsPlayPlusBallParallel();
    void CloseWindowNoMoreBallsParallel();
    void OnCloseWindowNoMoreBallsParallel();

    // How many windows are open or opening (the backdrop shows while any is).
    int openCount() const;

  private:
    // One window's presentation: its fade, its scale and whether it is open.
    struct Shown {
        sb::GameObject* window = nullptr;
        sb::CanvasGroup* group = nullptr;
        sb::TweenRef fade, scale;
        bool open = false;
    };
    void Open(Shown& w);
    void Close(Shown& w, void (UiGameWindowController::*done)());
    void OpenNoMoreBalls(bool parallel);
    void AdPlusBall(bool parallel);
    void CloseNoMoreBalls(bool parallel, bool extended);
    void KillTweens(Shown& w);
    void FadeBackdrop(float to);
    WindowNoMoreBalls* NoMoreBalls(bool parallel) const;

    sb::CanvasGroup* backdrop_ = nullptr;
    sb::TweenRef backdropFade_;
    Shown pause_, normal_, parallel_;
};

}  // namespace game
