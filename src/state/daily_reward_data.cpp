/*
 * Defines the seven calendar entries and copies them in day order into ListDay, which has to stay
 * below them because static objects in one source file are initialised from top to bottom.
 */
#include "state/daily_reward_data.h"

namespace game {

const DailyRewardData DailyRewardData::Day1{"coin", 5000};
const DailyRewardData DailyRewardData::Day2{"stamina", 5};
const DailyRewardData DailyRewardData::Day3{"coin", 10000};
const DailyRewardData DailyRewardData::Day4{"sweat", 500};
const DailyRewardData DailyRewardData::Day5{"stamina", 10};
const DailyRewardData DailyRewardData::Day6{"coin", 50000};
const DailyRewardData DailyRewardData::Day7{"bat", 1};
const std::vector<DailyRewardData> DailyRewardData::ListDay = {Day1, Day2, Day3, Day4,
                                                               Day5, Day6, Day7};

}  // namespace game
