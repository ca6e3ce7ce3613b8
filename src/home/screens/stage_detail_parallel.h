#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

// The small panel that stands in for the stage detail on the way into the parallel world and
// on the way back.
class StageDetailParallel : public sb::Component {
  public:
    static constexpr float kFadeTime = 0.5f;

    sb::GameObject* ArrowGo = nullptr;
    sb::GameObject* ArrowBack = nullptr;
    sb::Button* ButtonGo = nullptr;
    sb::Button* ButtonBack = nullptr;
    sb::GameObject* VeryHardMode = nullptr;
    sb::Event EventOnClick;

    void Configure(const sb::Settings&) override;
    void Show(bool isGoParallel);

  private:
    void OnClick();
    void ClearButtons();
};

}  // namespace game
