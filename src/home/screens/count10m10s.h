#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// A countdown of minutes and seconds on four digits, up to 99:59.
class Count10m10s : public sb::Component {
  public:
    static constexpr int kMaxSeconds = 99 * 60 + 59;

    NumberController* Minute1Con = nullptr;
    NumberController* Minute10Con = nullptr;
    NumberController* Second1Con = nullptr;
    NumberController* Second10Con = nullptr;

    void Configure(const sb::Settings&) override;
    // Seconds outside 0 to 99:59 show as the nearest end.
    void SetCount(int sec);

  private:
};

}  // namespace game
