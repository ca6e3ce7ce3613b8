#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace sb {
class CanvasGroup;
class GameObject;
class Image;
struct SceneLoad;
}  // namespace sb

namespace game {

class OpAnimationController;
class OpAnimationKXSubtitle;
class SimpleAnimation;
class TransitionBlackController;
class WindowUpdateController;

// The first scene: waits for the clip groups and the master tables, then plays the opening and
// goes into the first match (first launch) or goes home (later launches).
//
// Settings (object names in the scene; these are the defaults): "transition":"Transition",
// "loading":"Loading", "opAnimation":"OpAnimation", "runAnimation":"runAnimation", "ui":"Ui",
// "blackAlpha":"BlackAlpha", "windowUpdate":"WindowUpdate", "windowError":"WindowError".
class TitleController : public sb::Component {
  public:
    static constexpr int kErrorTick = 20;
    // The longest the title waits for the version answer; a slow or
    // missing answer never keeps the game from starting.
    static constexpr float kVersionWait = 3;

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Asks the cloud for the required version; started with the scene.
    void CheckVersion();
    // Both clip groups and all five tables report loaded.
    static bool IsLoadingDone();

    TransitionBlackController* transitionBlackController = nullptr;
    SimpleAnimation* loadingAnimation = nullptr;
    OpAnimationController* opAnimation = nullptr;
    sb::GameObject* runAnimation = nullptr;
    WindowUpdateController* windowUpdate = nullptr;
    sb::CanvasGroup* BlackAlpha = nullptr;
    sb::CanvasGroup* windowError = nullptr;
    bool isLoadedAssets = false;
    bool isNeedUpdate = false;
    // The version answer arrived, failed or took too long.
    bool isVersionKnown = false;
    int count = 0;
    OpAnimationKXSubtitle* opAnimationKXSubtitle = nullptr;
    bool isShowOpKX = false;

  private:
    void LoadingCount();
    void PlayOpAnimation();
    void EndOpAnimation();
    void GoOnAfterOpening();
    void OnTransitionBlack();
    sb::Routine LoadMapScene();
    sb::Routine LoadGameSceneFirst();
    sb::Routine ActivateOrTellOf(std::shared_ptr<sb::SceneLoad> load);
    void LoadSavedState();
    void OpenWindowError();
    void ShowWindowUpdate();
    void UpdateApp();
    void OnVersionRecord(const std::string& required);
    void OnVersionKnown();
    sb::GameObject* Named(const std::string& key) const;
    // Objects the opening's sky covers whole: hidden while it plays, they need no pixels.
    std::vector<std::string> behindOpening_;

    std::map<std::string, std::string> names_;
    bool firstLaunch_ = false;
    bool opEnded_ = false;  // the opening ended and waits for loading to finish
    bool wentOn_ = false;   // the end of the opening has gone on to the black screen
    bool errorShown_ = false;
    bool firstGameWaits_ = false;  // the first match waits for the version answer
    sb::Event::Id opEndId_ = 0, transitionId_ = 0, updateId_ = 0;
};

}  // namespace game
