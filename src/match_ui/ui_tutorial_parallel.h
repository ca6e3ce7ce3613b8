#pragma once

#include "match_ui/tutorial_canvas.h"

namespace game {

// The overlays of the first parallel match's tutorial, by step: 1 the right lane, 2 the left
// lane, 3 the UFO, the bats and the balls.
class UiTutorialParallel : public TutorialCanvas {
  public:
    TutorialController* Tutorial1R = nullptr;
    TutorialController* Tutorial1L = nullptr;
    TutorialController* Tutorial2Ufo = nullptr;
    TutorialController* Tutorial2Bat = nullptr;
    TutorialController* Tutorial2Ball = nullptr;

  protected:
    void BindOverlays() override;
    std::vector<TutorialController*> Step(int num) const override;
};

}  // namespace game
