#pragma once

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class GameObject;
}

namespace game {

// The strip of judgement icons of a normal result, one per ball, fading in one after another
// with a beep per code; a won match fills the strip up with left-over balls ("c").
class TimingBoardController : public sb::Component {
  public:
    static constexpr float kFade = 0.2f;
    static constexpr float kStagger = 0.05f;

    TimingBoardController() : TimingBoardController(20) {}

    std::vector<sb::GameObject*> timingIconList;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;

    // Works on its own copy of the codes. myEvent follows the last icon's fade; with no code at
    // all it is raised at once.
    void SetTiming(const std::vector<std::string>& timingList, bool isWin);
    int iconCount() const { return iconCount_; }

  protected:
    explicit TimingBoardController(int iconCount) : iconCount_(iconCount) {}

  private:
    void OnSet();
    int iconCount_;
};

}  // namespace game
