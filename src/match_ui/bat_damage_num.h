#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

class NumberController;

// The damage digits of a parallel bat gauge: one to four digits, the row placed by its length.
class BatDamageNum : public sb::Component {
  public:
    static constexpr int kPlaces = 4;

    NumberController* BatDamageNum1 = nullptr;
    NumberController* BatDamageNum10 = nullptr;
    NumberController* BatDamageNum100 = nullptr;
    NumberController* BatDamageNum1000 = nullptr;
    int num1X = -37;
    int num10X = -42;
    int num100X = -46;
    int num1000X = -51;
    int marginX = 9;
    sb::Vec3 posNum{};

    // The places of a damage, units first, and their count; 0 when four digits cannot show it
    // (10000 and more). A damage below 0 counts as 0.
    static int Split(int value, std::array<int, kPlaces>& places);

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;

    // 10000 and more leaves the digits as they were.
    void SetBatDamageNum(int value);
    void HideBatDamageNum();

  private:
};

}  // namespace game
