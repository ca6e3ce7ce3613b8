#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
}

namespace game {

// Plays the opening's animation states and turns the clips' events into sounds and an end
// signal. The opening is drawn on whole units while its clips keep their sub-unit motion.
class OpAnimationController : public sb::Component {
  public:
    OpAnimationController();
    void Awake() override;
    void LateUpdate() override;
    void OnPostRender() override;

    void PlayAnimation(std::string_view label);
    void StopAnimation();
    void EndAnimation();
    void SeUfo();
    void SeUfoAppear();
    void SeBomb();
    void SeBomb2();
    void SeBomb3();

    sb::Event myEvent;
    sb::Animator* animator = nullptr;
    sb::Vec3 cashPosition{};

  private:
    bool snapped_ = false;
};

}  // namespace game
