#pragma once

#include <array>

#include "devmenu/choice_row.h"
#include "platform/scene/component.h"

namespace game {

// One bat of the bat tab: levels 0 to 10, level 10 with the first power-up done, or with both.
class CMMenuUnitBat : public sb::Component {
  public:
    static constexpr int kChoices = 13;
    int batNum = 1;

    void Configure(const sb::Settings&) override;

    void SetUnit(int bNum);
    // Applies choice num - 1 (num 1 to 13).
    void OnSet(int num);

  private:
    std::array<ChoiceRow::Choice, kChoices> row_{};
};

}  // namespace game
