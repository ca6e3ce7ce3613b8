#pragma once

#include <string>

#include "platform/scene/component.h"

namespace game {

class GameManager;
class UiGameWindowController;

// Plays the match controller's part for the window fixtures: the back key pauses (time scale 0,
// pause window) and, while paused, closes the window and resumes at once; Home leaves through
// the active bat selection's black transition; "open" opens a no-more-balls window once the
// saved state is loaded. What happens is traced as "window" lines.
//
// Settings: {"window": path of the window canvas, "selection","parallel": paths of the bat
//            selections, "open":"none|pause|normal|parallel", "firstPlay": the first match's
//            saved flag to set (unset: left as saved)}
class WindowShowcase : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

    // True once the tables and sounds are in and the game record is read (as the title scene
    // leaves them); reads the record when it is still missing.
    static bool GameRecordReady(GameManager* gm);

  private:
    sb::Routine Open();
    void Pause();
    void Resume();
    void BackHome();
    void OpenNoMoreBalls(bool parallel);
    UiGameWindowController* Windows() const;

    sb::Weak<sb::GameObject> window_, selection_, parallel_;
    std::string open_ = "none";
    int firstPlay_ = -1;
    bool ready_ = false, paused_ = false;
};

}  // namespace game
