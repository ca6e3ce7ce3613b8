#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class Image;
class RectTransform;
}  // namespace sb

namespace game {

// One digit image. Number displays are rows of these, one per decimal place.
//
// Settings: {"Num0".."Num9": sprite addresses (default "widgets/num_<d>"), "NumWidth":16,
//            "Num1Width":11, "NumHeight":22, "NumX":0, "Num1X":0}
class NumberController : public sb::Component {
  public:
    std::array<std::string, 10> Num{};
    std::vector<std::string> NumSpriteList;
    float NumWidth = 16;
    float Num1Width = 11;
    float NumHeight = 22;
    float NumX = 0;
    float Num1X = 0;
    sb::Image* image = nullptr;
    sb::RectTransform* rectTransform = nullptr;

    // Decimal places of n: 1 for 0 (and anything below 1), else floor(log10 n) + 1.
    static int DigitCount(long long n);
    // The digit `child` of a number display; null, and logged as `owner`'s, when missing.
    static NumberController* FindPlace(const sb::Component& owner, const char* tag,
                                       const char* child);

    NumberController();
    void Configure(const sb::Settings& s) override;

    // value 0..9; anything else is clamped into that range.
    void SetNum(int value, bool isSetX);
    // The digit last set, -1 before the first SetNum.
    int shown() const { return shown_; }

  private:
    int shown_ = -1;
};

}  // namespace game
