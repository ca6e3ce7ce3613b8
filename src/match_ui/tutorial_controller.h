#pragma once

#include "platform/scene/component.h"

namespace sb {
class CanvasGroup;
class RectTransform;
}  // namespace sb

namespace game {

// One tutorial overlay over the frozen match: fades in and grows from half size (isCenter) or
// slides 15 units into place from the side its flag names; fades out when hidden. Everything runs
// on unscaled time, because the match is paused under it.
//
// Settings: {"isCenter","isUp","isUnder","isLeft","isRight": bool}
class TutorialController : public sb::Component {
  public:
    static constexpr float kInSeconds = 0.4f;
    static constexpr float kOutSeconds = 0.2f;
    static constexpr float kOffset = 15;

    bool isCenter = false;
    bool isUp = false;
    bool isUnder = false;
    bool isLeft = false;
    bool isRight = false;
    sb::CanvasGroup* cg = nullptr;
    sb::RectTransform* rc = nullptr;

    void Configure(const sb::Settings& s) override;
    void OnSubtreeConfigured() override;

    void Show();
    void Hide();

  private:
};

}  // namespace game
