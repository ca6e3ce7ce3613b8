#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

class MissionViewController;

// What the four-row and the two-row mission panels share: rows parked to the right slide in one
// after the other, the stars already earned show, the new ones pop, Next fades in, and Next
// slides the rows out to the left and reports through myEvent.
class ResultMissionPanel : public sb::Component {
  public:
    static constexpr float kParkedX = 219;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kNextOutX = 158;

    std::vector<MissionViewController*> missionConList;
    sb::Button* ButtonNext = nullptr;
    std::vector<int> beforeMissionList;
    std::vector<int> afterMissionList;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    void SetMissionAndShow(const std::vector<int>& before, const std::vector<int>& after);

  protected:
    struct Row {
        const char* name;
        float delay;  // of its slide, after the first row's
    };
    explicit ResultMissionPanel(std::initializer_list<Row> rows);
    // The subclass's named fields, once the rows are found.
    virtual void OnRowsFound(const std::vector<sb::Vec3>& positions) = 0;

  private:
    void StarAnimation();
    void ShowNextButton();
    void Hide();
    void OnHide();
    static int Entry(const std::vector<int>& list, size_t i);

    std::vector<Row> rows_;
    std::vector<sb::Vec3> positions_;
    sb::Event::Id nextId_ = 0;
};

}  // namespace game
