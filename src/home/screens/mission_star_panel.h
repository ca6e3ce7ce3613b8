#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class MissionViewController;

// The star panels of the stage detail: a canvas group faded in while each element slides in
// from the right after its own delay.
class MissionStarPanel : public sb::Component {
  public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kSlide = 15;
    static constexpr float kSlideTime = 0.2f;

    std::vector<MissionViewController*> missionConList;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    void Show();
    void Hide();
    void ShowAnimation();
    // Sets the stars from the first flags (the empty star for a missing flag).
    void SetStars(const std::vector<int>& missionClearList);

  protected:
    struct Element {
        sb::GameObject* object;
        sb::Vec3 rest;
        float delay;
    };
    virtual void Find() = 0;
    MissionViewController* FindStar(const char* child);
    // An element that slides in after `delay`; it rests where the layout puts it.
    void AddElement(sb::GameObject* o, float delay);
    std::vector<Element> elements_;

  private:
};

// The four stars of a normal or parallel stage.
class MissionStageController : public MissionStarPanel {
  public:
    MissionViewController *mission1Con = nullptr, *mission2Con = nullptr, *mission3Con = nullptr,
                          *mission4Con = nullptr;
    void SetMissionClear(const std::vector<int>& missionClearList) { SetStars(missionClearList); }

  protected:
    void Find() override;
};

}  // namespace game
