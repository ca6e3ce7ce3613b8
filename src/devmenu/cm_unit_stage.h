#pragma once

#include <array>

#include "devmenu/choice_row.h"
#include "platform/scene/component.h"

namespace sb {
class GameObject;
}

namespace game {

// The stage tab: the normal or the parallel map's list of stage rows.
class CMUnitStage : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;
    void Start() override { OnNormal(); }

    void OnNormal() { Show(0); }
    void OnParallel() { Show(1); }

  private:
    void Show(int list);
    std::array<ChoiceRow::Choice, 2> row_{};  // normal, parallel
    std::array<sb::GameObject*, 2> scroll_{};
};

}  // namespace game
