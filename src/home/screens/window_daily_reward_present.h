/*
 * Declares the popup for one day's reward: the owner calls Show and learns through EventClose that
 * the player has closed it.
 */
#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

class NumberController;

// Shown over the calendar after a claim: the reward just received, normal or doubled, and the
// day's number.
class WindowDailyRewardPresent : public sb::Component {
  public:
    sb::GameObject* x2 = nullptr;
    sb::GameObject* Day1Reward = nullptr;
    sb::GameObject* Day2Reward = nullptr;
    sb::GameObject* Day3Reward = nullptr;
    sb::GameObject* Day4Reward = nullptr;
    sb::GameObject* Day5Reward = nullptr;
    sb::GameObject* Day6Reward = nullptr;
    sb::GameObject* Day7Reward = nullptr;
    // Entry d - 1 belongs to day d, and Show skips null entries.
    std::vector<sb::GameObject*> ListReward;
    sb::GameObject* Day1Rewardx2 = nullptr;
    sb::GameObject* Day2Rewardx2 = nullptr;
    sb::GameObject* Day3Rewardx2 = nullptr;
    sb::GameObject* Day4Rewardx2 = nullptr;
    sb::GameObject* Day5Rewardx2 = nullptr;
    sb::GameObject* Day6Rewardx2 = nullptr;
    // Covers days 1 to 6; its size decides whether a day can appear doubled.
    std::vector<sb::GameObject*> ListRewardx2;
    NumberController* DayNum = nullptr;
    sb::Button* ButtonClose = nullptr;
    sb::Event EventClose;

    void Configure(const sb::Settings& s) override;
    // numToday counts from 1; a day outside the calendar is logged and clamped.
    void Show(int numToday, bool isX2);

  private:
    void OnClose();
};

}  // namespace game
