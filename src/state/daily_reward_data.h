#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One day of the seven-day reward calendar.
class DailyRewardData {
  public:
    std::string type;
    int value = 0;

    DailyRewardData(std::string t, int v) : type(std::move(t)), value(v) {}

    static inline const std::string TYPE_COIN = "coin";
    static inline const std::string TYPE_STAMINA = "stamina";
    static inline const std::string TYPE_SWEAT = "sweat";
    static inline const std::string TYPE_BAT = "bat";

    static const DailyRewardData Day1, Day2, Day3, Day4, Day5, Day6, Day7;
    // Day1 .. Day7, by day - 1.
    static const std::vector<DailyRewardData> ListDay;
};

}  // namespace game
