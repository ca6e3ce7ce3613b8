#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class TutorialController;

// The overlays of the first parallel match's tutorial, by step: 1 the right lane, 2 the left
// lane, 3 the UFO, the bats and the balls.
class UiTutorialParallel : public sb::Component {
  public:
    TutorialController* Tutorial1R = nullptr;
    TutorialController* Tutorial1L = nullptr;
    TutorialController* Tutorial2Ufo = nullptr;
    TutorialController* Tutorial2Bat = nullptr;
    TutorialController* Tutorial2Ball = nullptr;

    void Awake() override;

    // Any other step does nothing.
    void ShowTutorial(int num);
    void HideTutorial(int num);

  private:
    void Init();
    std::vector<TutorialController*> Step(int num) const;
    bool initialised_ = false;
};

}  // namespace game
