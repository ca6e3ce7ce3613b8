#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/mission_master_data.h"

namespace sb {
class GameObject;
class Image;
}  // namespace sb

namespace game {

class HomeWindow;
class SimpleAnimation;
class WindowCloseOnly;
class WindowDailyReward;
class WindowDailyRewardPresent;
class WindowMissionController;
class WindowPowerup;
class WindowError;
class WindowNoticeController;
class WindowRategameController;
class WindowRanking;
class WindowRankingSetName;
struct RankingData;
class WindowSettingController;

// The home scene's window layer: every window opens over a black backdrop that fades in while
// the window fades in and grows past full size, and closes the same way back. The opener hears
// of the end of a closing through EventOnClose. The back key asks before quitting.
class WindowUiController : public sb::Component {
  public:
    static constexpr float kBackdropFade = 0.5f;
    static constexpr float kWindowFadeIn = 0.3f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kClosedScale = 0.5f;

    sb::Image* BlackAlpha = nullptr;
    sb::Image* BlackAlphaSecond = nullptr;
    sb::Image* BlackAlphaBeforeAd = nullptr;
    SimpleAnimation* loadingAnimation = nullptr;
    WindowRategameController* WindowRategame = nullptr;
    WindowRategameController* WindowCongratulations = nullptr;
    WindowNoticeController* WindowQuit = nullptr;
    WindowError* WindowErrorNotice = nullptr;
    WindowCloseOnly* WindowGym = nullptr;
    WindowSettingController* WindowSetting = nullptr;
    WindowMissionController* WindowMission = nullptr;
    WindowMissionController* WindowMissionParallel = nullptr;
    game::WindowPowerup* windowPowerup = nullptr;
    game::WindowPowerup* windowPowerup2 = nullptr;
    game::WindowDailyReward* windowDailyReward = nullptr;
    game::WindowDailyRewardPresent* windowDailyRewardPresent = nullptr;
    game::WindowRanking* windowRanking = nullptr;
    game::WindowRankingSetName* windowRankingSetName = nullptr;

    sb::Event EventOnClose;
    // Relays of the mission, seven-day, present and ranking windows, for their flows.
    sb::Event EventOnGetClick, EventOnClaimDailyReward, EventOnClaimDailyRewardx2,
        EventOnClosePowerup, EventOnCloseDailyRewardPresent, EventOnSetName, EventOnRename;
    int currentMissionNum = 0;
    int currentMissionNumParallel = 0;
    std::string currentNickName;
    bool isQuitShow = false;

    void Configure(const sb::Settings&) override;
    void Start() override;
    void Update() override;

    void OpenWindowCongratulations();
    void OpenWindowRategame();
    void OpenWindowGym();
    void OpenWindowError();
    // The error window with another title and message (text keys).
    void OpenWindowNotice(const std::string& titleKey, const std::string& bodyKey);
    void OpenWindowQuit();
    void OpenWindowSetting();
    void CloseWindowSetting();
    void OnCloseWindowSetting();
    void CloseWindowCongratulations();
    void CloseWindowRategame();
    void CloseWindowQuit();
    void CloseWindowError();
    void CloseWindowGym();
    void OnCloseWindowCongratulations();
    void OnCloseWindowRategame();
    void OnCloseWindowQuit();
    void OnCloseWindowError();
    void OnCloseWindowGym();
    void QuitGame();

    // Mission windows and the power-up notice above them; the pressed row's index reaches the
    // opener in currentMissionNum (or currentMissionNumParallel) with EventOnGetClick.
    void OpenWindowMission(int starAllNum, const std::vector<int>& StateList,
                           const std::vector<MissionMasterData>& DataList);
    void OpenWindowMissionParallel(int starAllNum, const std::vector<int>& StateList,
                                   const std::vector<MissionMasterData>& DataList);
    void OnGetClickWindowMission();
    void OnGetClickWindowMissionParallel();
    void GetDoneMission();
    void GetDoneMissionParallel();
    void CloseWindowMission();
    void CloseWindowMissionParallel();
    void OnCloseWindowMission();
    void OnCloseWindowMissionParallel();
    void OpenWindowPowerup(int numPowerup);
    void OpenWindowPowerup2(int numPowerup);
    void CloseWindowPowerup();
    void CloseWindowPowerup2();
    void OnCloseWindowPowerup();
    void OnCloseWindowPowerup2();

    // The seven-day calendar and the present window above it.
    void OpenWindowDailyReward(int numToday, bool isGotToday);
    void OnClaimDailyReward();
    void OnClaimDailyRewardx2();
    void ResetWindowDailyReward(int numToday, bool isGotToday);
    void CloseWindowDailyReward();
    void OnCloseWindowPresent();
    void OpenWindowDailyRewardPresent(int numToday, bool isX2);
    void CloseWindowDailyRewardPresent();
    void OnCloseWindowDailyRewardPresent();

    // The ranking window and its name prompt; with isStillBlack the shown backdrop stays.
    void OpenWindowRankingSetName(const std::string& nickName, bool isStillBlack);
    void OnSetNameWindowRankingSetName();
    void OnCloseWindowRankingSetNameStillBlack();
    void CloseWindowRankingSetName();
    void OnCloseWindowRankingSetName();
    void OpenWindowRanking(int difficulty, const std::string& nickName, int rankNum, int scoreNum,
                           const std::vector<RankingData>& rankingDataList, bool isStillBlack);
    void OnRenameWindowRanking();
    void OnCloseWindowRankingStillBlack();
    void CloseWindowRanking();
    void OnCloseWindowRanking();

    void ShowLoading(bool isStillBlack);
    void HideLoading();
    void HideLoadingBeforeAd();

  private:
    // Shows the backdrop (when given) from alpha 0 and the window, binds its EventClose to
    // `close`, runs `setUp` and starts the window's fade and growth.
    void Open(HomeWindow* window, sb::Image* backdrop, std::function<void()> close,
              const std::function<void()>& setUp);
    void Open(sb::Component* window, sb::Event& closeEvent, sb::Image* backdrop,
              std::function<void()> close, const std::function<void()>& setUp);
    // Fades the backdrop and the window out while the window shrinks; `end` runs when the
    // shrinking ends.
    void Close(HomeWindow* window, sb::Image* backdrop, std::function<void()> end);
    void Close(sb::Component* window, sb::Event& closeEvent, sb::Image* backdrop,
               std::function<void()> end);
    // The end of a closing over the shared backdrop: both hidden, then EventOnClose.
    void EndClose(sb::Component* window);
    // The mission window's close and reward relays, bound to the normal or the parallel twin.
    void BindMission(bool parallel);
    void OpenMission(bool parallel, int starAllNum, const std::vector<int>& StateList,
                     const std::vector<MissionMasterData>& DataList);
    void OpenPowerup(bool parallel, int numPowerup);
    void EndPowerup(bool parallel);
    WindowMissionController* Mission(bool parallel) const;
    game::WindowPowerup* Powerup(bool parallel) const;
    void BindDaily();
    void UnbindDaily();
    void ShowBackdrop(sb::Image* backdrop);
    static void Hide(sb::Component* c);
};

}  // namespace game
