#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class CanvasGroup;
}

namespace game {

// What the judgement counters share: the value being shown, the fade-in of the counter's
// canvas group before it counts, and the event raised once the value is on screen.
class ResultCounter : public sb::Component {
  public:
    static constexpr float kFade = 0.15f;

    int num = 0;
    sb::Event myEvent;

  protected:
    // Takes the counter's canvas group; logged as `tag` when missing.
    void FindGroup(const char* tag);
    // Stores the capped value, fades in, then OnShow counts it.
    void FadeInThenShow(int capped);
    virtual void OnShow() = 0;

    sb::RoutineHandle count_;

  private:
    sb::CanvasGroup* group_ = nullptr;
};

}  // namespace game
