#pragma once

#include "match_ui/tutorial_canvas.h"

namespace game {

// The overlays of the first match's tutorial, by step: 1 how to hit, 2 the UFO, the bat and the
// ball, 3 the special gauge.
class UiTutorialController : public TutorialCanvas {
  public:
    TutorialController* Tutorial1 = nullptr;
    TutorialController* Tutorial2Ufo = nullptr;
    TutorialController* Tutorial2Bat = nullptr;
    TutorialController* Tutorial2Ball = nullptr;
    TutorialController* Tutorial3 = nullptr;

  protected:
    void BindOverlays() override;
    std::vector<TutorialController*> Step(int num) const override;
};

}  // namespace game
