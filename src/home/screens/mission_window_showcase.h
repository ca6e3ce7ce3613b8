#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class WindowMissionController;

// Opens a mission reward window as the window manager would, once the mission tables are in,
// and answers GET as the grants would: the report traced, the row shown taken a few frames
// later. Close hides the window.
//
// Settings: {"window": path, "parallel": false, "stars": 0, "states": [state per mission, the
//            rest locked], "grantFrames": 10}
class MissionWindowShowcase : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;
    void Update() override;

  private:
    void Open();
    sb::Weak<sb::GameObject> window_;
    WindowMissionController* controller_ = nullptr;
    bool parallel_ = false;
    int stars_ = 0;
    std::vector<int> states_;
    int grantFrames_ = 10;
    bool opened_ = false;
};

}  // namespace game
