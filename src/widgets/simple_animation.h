#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
}

namespace game {

// Plays one animator state from its start and tells when the clip calls EndAnimation. The
// object is drawn on whole units while its clip keeps sub-unit motion.
class SimpleAnimation : public sb::Component {
  public:
    sb::Event myEvent;
    sb::Animator* animator = nullptr;
    sb::Vec3 cashPosition{};

    void Awake() override;
    void LateUpdate() override;
    void OnPostRender() override;
    void OnDisable() override;

    void PlayAnimation(const std::string& label);
    void StopAnimation();

  private:
    void Init();
    void Restore();
    bool initialised_ = false;
    bool holding_ = false;
};

}  // namespace game
