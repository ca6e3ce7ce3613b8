#pragma once

#include "platform/scene/component.h"

namespace game {

class NumberController;

// A score in up to nine digits with thousands separators, for example 1,234,567.
class HighScoreNum : public sb::Component {
  public:
    NumberController *HighScoreNum1 = nullptr, *HighScoreNum10 = nullptr,
                     *HighScoreNum100 = nullptr, *HighScoreNum1t = nullptr,
                     *HighScoreNum10t = nullptr, *HighScoreNum100t = nullptr,
                     *HighScoreNum1m = nullptr, *HighScoreNum10m = nullptr,
                     *HighScoreNum100m = nullptr;
    sb::GameObject* HighScoreNumComma1t = nullptr;
    sb::GameObject* HighScoreNumComma1m = nullptr;

    void Configure(const sb::Settings&) override;
    void SetScore(int cNum);
};

}  // namespace game
