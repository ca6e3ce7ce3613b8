/*
 * Declares the stage panel's scene links, the inputs of its last fill and the events it raises.
 * Configure binds the links, a public setter then fills the panel, and the stored inputs let
 * Update repeat that fill without the caller. The events are raised on a press and leave the
 * decision to the listener, which answers with another setter or ReSetStamina.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

class AdNotReadyYet;
class ButtonPlayBallController;
class FukidashiController;
class MissionRevengeController;
class MissionStageController;
class MissionStageRevenge3;

// The selected stage's panel: four difficulty tabs with their locks, the mission stars, and
// Play with the stamina cost, or the stamina-advertisement bubble while the stamina is short.
class StageDetailController : public sb::Component {
  public:
    using StarList = std::vector<std::vector<int>>;
    static constexpr float kFadeTime = 0.5f;

    // The pointers from here to adNotReadyYet are null until Configure binds them, and one may
    // stay null if its object is not found, so test each before use.
    sb::Button *ButtonEasy = nullptr, *ButtonNormal = nullptr, *ButtonHard = nullptr,
               *ButtonEx = nullptr;
    sb::GameObject *ButtonNormalDisable = nullptr, *ButtonHardDisable = nullptr,
                   *ButtonExDisable = nullptr;
    sb::GameObject *FrameEasy = nullptr, *FrameNormal = nullptr, *FrameHard = nullptr,
                   *FrameEx = nullptr;
    // These belong to positions 1 to 4, whichever set of tabs is shown.
    sb::GameObject *FrameTopEasy = nullptr, *FrameTopNormal = nullptr, *FrameTopHard = nullptr,
                   *FrameTopEx = nullptr;
    sb::Button* ButtonHell = nullptr;
    sb::GameObject *ButtonHellDisable = nullptr, *FrameHell = nullptr;
    sb::Button* ButtonHeaven = nullptr;
    sb::GameObject *ButtonHeavenDisable = nullptr, *FrameHeaven = nullptr;
    MissionStageController* missionStageController = nullptr;
    MissionRevengeController* missionRevengeController = nullptr;
    MissionStageController* missionStageParallel = nullptr;
    MissionStageRevenge3* missionStageRevenge3 = nullptr;
    sb::Button* ButtonPlayBall = nullptr;
    ButtonPlayBallController* buttonPlayBallController = nullptr;
    ButtonPlayBallController* buttonPlayBallDisController = nullptr;
    FukidashiController* fukidashiController = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    // While false, Update compares the stamina with currentStageCost on each call.
    bool isStaminaEnough = false;
    sb::Event PlayClickEvent;
    sb::Event AdClickEvent;
    sb::Event SelectDifficultyEvent;
    // A position from 1 to 4 in the shown set: 1 means Easy for a normal stage but Hard for a
    // parallel one.
    int selectedDifficulty = 1;
    // Position k opens once this reaches k - 1, so 2 opens positions 1 to 3.
    int stageClearNum = 0;
    // The outer index is the position minus one; each inner list holds the star flags of that
    // difficulty.
    StarList starList;
    // Stamina cost by position, with position 1 at index 0.
    std::vector<int> staminaList;
    int currentStageCost = 0;
    bool isRevenge = false;
    int revengeScore = 0;
    bool isRevenge3 = false;
    // While true, presses on the tabs and on Play are ignored.
    bool isOpenAnimating = false;
    sb::Event EventOnRanking;

    void Configure(const sb::Settings&) override;
    void Update() override;

    void SetStageDetail(int stageClearN, const StarList& starLis,
                        const std::vector<int>& staminaLis, int lastDifficulty, int currentStamina);
    void SetStageRevenge3Detail(int stageClearN, const StarList& starLis,
                                const std::vector<int>& staminaLis, int lastDifficulty,
                                int currentStamina);
    void SetRevengeDetail(int score, int stageClearN, const StarList& starLis,
                          const std::vector<int>& staminaLis, int lastDifficulty,
                          int currentStamina);
    void SetStageDetailParallel(int stageClearN, const StarList& starLis,
                                const std::vector<int>& staminaLis, int lastDifficulty,
                                int currentStamina);
    void ShowAnimation();
    void ShowMissionAnimation();
    void ShowMissionRevengeAnimation();
    void ShowMissionRevenge3Animation();
    void ShowMissionParallelAnimation();
    void ShowAdNotReadyYet();
    void HideAdFukidashi();
    void ReSetStamina(int currentStamina);
    void SetIsAnimating(bool isA) { isOpenAnimating = isA; }

    void OnClickDifficulty1() { OnClickDifficulty(1); }
    void OnClickDifficulty2() { OnClickDifficulty(2); }
    void OnClickDifficulty3() { OnClickDifficulty(3); }
    void OnClickDifficulty4() { OnClickDifficulty(4); }
    void OnClickPlayBall();
    void OnClickAd();
    void OnRanking();

  private:
    void OnClickDifficulty(int position);
    // Normal and Revenge3 use the tabs Easy to Ex, Challenge and Parallel those from Hard to
    // Heaven. Each kind has a star panel of its own.
    enum class Kind { Normal, Revenge3, Challenge, Parallel };
    // The tab, locked look and selected look at one position in one caption set.
    struct Tab {
        sb::Button* button;
        // Null for the first position of either set.
        sb::GameObject* locked;
        sb::GameObject* frame;
    };
    void Fill(Kind kind, int score, int stageClearN, const StarList& starLis,
              const std::vector<int>& staminaLis, int lastDifficulty, int currentStamina);
    std::array<Tab, 4> Layout(bool secondSet);
    void ClearTabs();
    void PlayButtonSet(int currentStamina);
    // Identifies the advertisement handler on the bubble's event; goes back to 0 when stamina
    // suffices.
    sb::Event::Id adId_ = 0;
};

}  // namespace game
