#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

// An animated match sprite drawn on whole reference units: late in each frame the true local
// position is kept in cashPosition and the object moves to the nearest whole unit (ties to
// even); after rendering the true position comes back, so the clip keeps its sub-unit motion.
class SnappedActor : public sb::Component {
  public:
    sb::Vec3 cashPosition{};

    void LateUpdate() override;
    void OnPostRender() override;
    void OnDisable() override;

  private:
    void Restore();
    bool holding_ = false;
};

}  // namespace game
