#pragma once

#include <array>

#include "devmenu/choice_row.h"
#include "platform/scene/component.h"

namespace game {

// Whether the next start plays the opening and the scripted first match again.
class CMUnitDataOpening : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;
    void Start() override { Set(); }

    void Set();
    void OnNotSee();
    void OnSee();

  private:
    std::array<ChoiceRow::Choice, 2> row_{};  // not again, again
};

}  // namespace game
