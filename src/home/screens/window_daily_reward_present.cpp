/*
 * Fills the popup for one calendar day and reports when it closes. Configure binds the scene
 * objects and then gathers the pictures into two lists indexed by day minus one. Show lights the
 * picture for the day from one list or the other and turns the rest off, and OnClose turns the
 * button press into EventClose. Configure has to run before Show, which takes the number of days
 * from the list sizes.
 */
#include "home/screens/window_daily_reward_present.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "widgets/number_controller.h"

namespace game {

void WindowDailyRewardPresent::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"x2", x2},
                       {"Day1Reward", Day1Reward},
                       {"Day2Reward", Day2Reward},
                       {"Day3Reward", Day3Reward},
                       {"Day4Reward", Day4Reward},
                       {"Day5Reward", Day5Reward},
                       {"Day6Reward", Day6Reward},
                       {"Day7Reward", Day7Reward},
                       {"Day1Rewardx2", Day1Rewardx2},
                       {"Day2Rewardx2", Day2Rewardx2},
                       {"Day3Rewardx2", Day3Rewardx2},
                       {"Day4Rewardx2", Day4Rewardx2},
                       {"Day5Rewardx2", Day5Rewardx2},
                       {"Day6Rewardx2", Day6Rewardx2},
                       {"DayNum", DayNum},
                       {"ButtonClose", ButtonClose}});
    // The lists copy the pointers, so they are built after BindAll; built earlier they would hold
    // the initial nulls.
    ListReward = {Day1Reward, Day2Reward, Day3Reward, Day4Reward,
                  Day5Reward, Day6Reward, Day7Reward};
    ListRewardx2 = {Day1Rewardx2, Day2Rewardx2, Day3Rewardx2,
                    Day4Rewardx2, Day5Rewardx2, Day6Rewardx2};
}

void WindowDailyRewardPresent::Show(int numToday, bool isX2) {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_RESULT_HIGHSCORE, 0);
    const int days = static_cast<int>(ListReward.size());
    if (numToday < 1 || numToday > days) {
        sb::log::Warn("[WindowDailyRewardPresent] day " + std::to_string(numToday) +
                      " is not in the calendar");
        // The nearest day is shown instead: 0 becomes 1 and 9 becomes 7.
        numToday = std::clamp(numToday, 1, days);
    }
    // The bat day has no doubled picture: it shows the bat itself.
    const bool doubled = isX2 && numToday <= static_cast<int>(ListRewardx2.size());
    if (x2) x2->SetActive(isX2);
    if (DayNum) DayNum->SetNum(numToday, false);
    // Both loops set each picture on or off, so one left lit by an earlier call goes dark. Day 3
    // with isX2 lights Day3Rewardx2 alone; day 7 with isX2 lights Day7Reward, because the doubled
    // list ends at 6.
    for (int d = 1; d <= days; ++d)
        if (ListReward[d - 1]) ListReward[d - 1]->SetActive(!doubled && d == numToday);
    for (int d = 1; d <= static_cast<int>(ListRewardx2.size()); ++d)
        if (ListRewardx2[d - 1]) ListRewardx2[d - 1]->SetActive(doubled && d == numToday);
    // Bound, not added: a second opening must not raise two closes for one press.
    if (ButtonClose) {
        ButtonClose->onClick.Clear();
        ButtonClose->onClick.Add(this, [this] { OnClose(); });
    }
}

void WindowDailyRewardPresent::OnClose() {
    // The listener goes first, so a further press raises nothing until Show binds it again.
    if (ButtonClose) ButtonClose->onClick.Clear();
    EventClose.Invoke();
}

}  // namespace game
