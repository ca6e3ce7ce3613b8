#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// A countdown shown as HH:MM:SS on six digit images.
class NextRestTime : public sb::Component {
  public:
    static constexpr int kMaxSeconds = 99 * 3600 + 59 * 60 + 59;

    NumberController* NumH10 = nullptr;
    NumberController* NumH1 = nullptr;
    NumberController* NumM10 = nullptr;
    NumberController* NumM1 = nullptr;
    NumberController* NumS10 = nullptr;
    NumberController* NumS1 = nullptr;

    void Configure(const sb::Settings&) override;
    // sec is clamped to 0..99:59:59.
    void SetRestTime(int sec);

  private:
};

}  // namespace game
