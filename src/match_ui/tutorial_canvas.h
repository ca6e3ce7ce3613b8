#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class TutorialController;

// A canvas of tutorial overlays shown and hidden by step; each canvas names its overlays and
// its steps.
class TutorialCanvas : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;

    // Any other step does nothing.
    void ShowTutorial(int num);
    void HideTutorial(int num);

  protected:
    // Finds the overlays among the direct children, by name.
    virtual void BindOverlays() = 0;
    // The overlays of a step, in the order shown and hidden; none for an unknown step.
    virtual std::vector<TutorialController*> Step(int num) const = 0;

  private:
};

}  // namespace game
