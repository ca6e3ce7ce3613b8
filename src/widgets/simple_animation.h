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

    SimpleAnimation();
    void Configure(const sb::Settings&) override;
    void LateUpdate() override;
    void OnPostRender() override;
    void OnDisable() override;

    void PlayAnimation(const std::string& label);
    void StopAnimation();

  private:
    void Restore();
    bool holding_ = false;
};

}  // namespace game
