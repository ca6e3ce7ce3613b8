#pragma once

#include <map>
#include <string>
#include <vector>

#include "home/shell/ranking_data.h"
#include "platform/core/trace.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/ad_listener.h"

namespace sb {
class GameObject;
}

namespace game {

struct GameData;
struct SoundData;
class DailyRewardCounter;
class FirstParallelAnimation;
class GameManager;
class GymUiController;
class MapBgController;
class MapUiController;
class UiHudController;
class WeaponUiController;
class WindowUiController;

// The home scene's top: shows one screen at a time (the map of the current world, the bat
// screen or the gym), binds that screen's events to its handlers, runs the first-time flows
// when the map opens, stores the player's choices and starts the run to a match on Play.
//
// Settings: {"Bg", "UiMap", "UiHud", "UiWeapon", "UiWindow", "UiGym", "MapFixedView",
//            "MapFixedViewParallel", "WeaponFixedView", "GymFixedView",
//            "FirstParallelAnimationObj": object paths}
class HomeController : public sb::Component, public AdListener {
  public:
    static constexpr float kCongratulationsDelay = 0.75f;

    sb::GameObject* Bg = nullptr;
    MapBgController* bgController = nullptr;
    sb::GameObject* UiMap = nullptr;
    MapUiController* uiMapController = nullptr;
    sb::GameObject* UiHud = nullptr;
    UiHudController* uiHudController = nullptr;
    sb::GameObject* UiWeapon = nullptr;
    WeaponUiController* uiWeaponController = nullptr;
    sb::GameObject* UiWindow = nullptr;
    WindowUiController* uiWindowController = nullptr;
    sb::GameObject* UiGym = nullptr;
    GymUiController* uiGymController = nullptr;
    sb::GameObject* MapFixedView = nullptr;
    sb::GameObject* MapFixedViewParallel = nullptr;
    sb::GameObject* WeaponFixedView = nullptr;
    sb::GameObject* GymFixedView = nullptr;
    sb::GameObject* FirstParallelAnimationObj = nullptr;
    FirstParallelAnimation* firstParallelAnimation = nullptr;
    DailyRewardCounter* dailyRewardCounter = nullptr;
    bool isTransition = false;

    void Configure(const sb::Settings& s) override;
    void Start() override;

    void OpenMap();
    void OpenWeapon();
    void OpenGym();
    void uiSetIsDisable(bool isDisable);
    void InTransition() { isTransition = true; }
    void EndTransition() { isTransition = false; }
    void HudOnBattle() { OpenMap(); }
    void HudOnWeapon() { OpenWeapon(); }
    void HudOnGym() { OpenGym(); }
    void OnShowStageOpenAnimation();
    void OnEndTutorial();
    void OnEndTutorialGym();
    void OnCloseWindowCongratulations();
    void OnCloseWindowRategame();

    void OnStageSelect();
    void OnDifficultySelect();
    void OnPlayBall();
    void OnMatchFailed();
    void OnStageSelectParallel();
    void OnDifficultySelectParallel();
    void OnPlayBallParallel();

    // Bat screen and gym.
    void OnBatSelect();
    void OnBatBuy();
    void OnBatLevelUp();
    void OnBatEvolution();
    void OnBatEvolution2();
    void GymOnLevelUp();
    void GymOpenWindow();
    void GymCloseWindow();

    // The settings window.
    void HudOnSetting();
    void OnCloseWindowSetting();

    // The world switch through the black screen; the first entry plays the introduction and
    // goes on to the first parallel match.
    void OnParallel();
    void GoParallel();
    void OnGoParallel();
    void EndFirstParallelAnimation();
    void OnNormal();
    void BackNormal();
    void OnBackNormal();

    // The stamina advertisement.
    void OnClickPlayAd();
    void OnStaminaPlus();
    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, sb::AdResult result) override;

    // Mission rewards and the power-up notice.
    void HudOnMission();
    void HudOnMissionParallel();
    void MissionIncentiveGet();
    void MissionIncentiveGetParallel();
    void OpenWindowPowerup(int numPowerup);
    void OpenWindowPowerup2(int numPowerup);
    void CloseWindowPowerup();
    void CloseWindowPowerup2();
    void OnCloseWindowMission();
    void OnCloseWindowMissionParallel();

    // The seven-day reward.
    void OpenWindowDailyReward();
    void OnClaimDailyReward() { ClaimDailyReward(false); }
    void OnClaimDailyRewardX2() { ClaimDailyReward(true); }
    void ClaimDailyReward(bool isX2);
    void OnCloseWindowDailyRewardPresent();
    void OnCloseWindowDailyReward();

    // The cloud ranking of the challenge stage's selected difficulty.
    std::string rankClassName;
    std::string currentRankRecordId;
    int rankingDataNum = 0;
    int currentRank = 0;
    std::vector<RankingData> top20Data;
    bool isRankingStillBlack = false;

    void OnRanking();
    void SendScore(const std::string& nName);
    // The saved record is gone from the board: forget its id and post a new one.
    void PostAgain(const std::string& nName);
    void GetRankingData();
    void OnGetRankingData();
    void OnSetName();
    void OnRename();
    void OnReSetName();
    void OpenWindowError();
    void OnCloseWindowError();
    void OnCloseWindowRankingSetName();
    void OnCloseWindowRanking();

  private:
    static GameManager* Manager();
    // The difficulty of the board (1 to 4) and the saved best score there, capped.
    int RankDifficulty() const;
    int RankScore() const;
    void SaveRankRecordId(const std::string& id);
    void Trace(const std::string& action, std::vector<sb::TraceField> fields = {});
    std::map<std::string, int> rankingTraced_;
    // Starts the music of a screen, after the one playing fades out.
    static void Music(const SoundData& sd);
    // Binds `fn` as the one listener of `e`.
    template <class F>
    static void Rebind(sb::Event& e, HomeController* self, F fn) {
        e.Clear();
        e.Add(self, [self, fn] { (self->*fn)(); });
    }
    void DropMapListeners();
    // Grants the reward of the pressed mission row and marks the row taken.
    void GrantMission(bool parallel);
    void BindMissionWindow(bool parallel);
    // The day the calendar offers and whether today's reward was already claimed.
    static void DueDay(const GameData& g, int& numToday, bool& isGotToday);
    void DropWeaponListeners();
    // The world switch's steps: black with the home gate closed, then `step`; the screen
    // lightening, then `step`; lightened, the gate open again.
    void DarkenThen(void (HomeController::*step)());
    void LightenThen(void (HomeController::*step)());
    void Lightened();
    void DropGymListeners();
    void OpenMapNormal(GameManager& gm);
    void OpenMapParallel(GameManager& gm);
    void ArmTutorial(GameManager& gm);
    void ShowUnlock(bool parallel);
    void FooterAndCountdown();
    void InitFooter();
    // A tutorial armed on opening the map that the footer will not show would leave the home
    // screens closed for good: its gate is opened again.
    void ReleaseUnshownTutorial();
    sb::Routine ShowWindowCongratulations();
    // Pays `price` when the coins cover it and shows the new total.
    bool Pay(GameManager& gm, int price);
    bool started_ = false;
    bool tutorialArmed_ = false;
    // Between the press on the stamina bubble and the end of its advertisement.
    bool adPending_ = false;
};

}  // namespace game
