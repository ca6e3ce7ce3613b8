#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class TutorialController;

// The overlays of the first match's tutorial, by step: 1 how to hit, 2 the UFO, the bat and the
// ball, 3 the special gauge.
class UiTutorialController : public sb::Component {
  public:
    TutorialController* Tutorial1 = nullptr;
    TutorialController* Tutorial2Ufo = nullptr;
    TutorialController* Tutorial2Bat = nullptr;
    TutorialController* Tutorial2Ball = nullptr;
    TutorialController* Tutorial3 = nullptr;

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
