#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
}

namespace game {

struct GameData;
class MapScrollBase;
class MapScrollController;
class MapScrollParallel;
class SimpleAnimation;
class StageDetailController;
class StageDetailParallel;
class StageTitleController;

// The map screen's hub: draws either world from the game record, relays the player's choices
// upward as events, pays the stamina and fades the music on Play, plays stage unlocks and
// chooses the daily-reward button.
class MapUiController : public sb::Component {
  public:
    MapScrollController* mapScrollController = nullptr;
    MapScrollParallel* mapScrollParallel = nullptr;
    StageTitleController* stageTitleController = nullptr;
    StageDetailController* stageDetailController = nullptr;
    StageDetailParallel* stageDetailParallel = nullptr;
    sb::Button* ButtonDailyReward = nullptr;
    SimpleAnimation* PresentAnimation = nullptr;
    sb::Button* ButtonDailyRewardWait = nullptr;
    sb::Event stageSellectEvent;
    int selectedStageNum = 0;
    sb::Event difficultySellectEvent;
    int selectedDifficultyNum = 0;
    sb::Event playBallEvent;
    sb::Event playAdEvent;
    sb::Event EventOnShowAnimation;
    sb::Event EventOnRanking;
    sb::Event EventOnParallel;
    sb::Event EventOnDailyReward;
    bool isDisable = false;
    int paidStamina = 0;  // by the last Play, given back when its match cannot load

    // Whether today's seven-day reward was claimed: on the local calendar day of `nowEpoch`.
    // A claim date that does not parse counts as now.
    static bool IsClaimedToday(const GameData& gameData, double nowEpoch);

    void Configure(const sb::Settings&) override;

    void init(const GameData& gameData);
    void initParallel(const GameData& gameData);
    void SetSelectStage(const GameData& gameData);
    void SetSelectStageRevenge3(const GameData& gameData);
    void SetSelectStageParallel(const GameData& gameData);
    void SetSelectDifficulty(const GameData& gameData);
    void SetSelectDifficultyRevenge3(const GameData& gameData);
    void SetSelectDifficultyParallel(const GameData& gameData);
    void ShowOpenAnimation(const GameData& gameData);
    void ShowOpenAnimationParallel(const GameData& gameData);
    void SetIsDisable(bool isD);
    void ShowAdNotReadyYet();
    void HideAdFukidashi();
    void OnStaminaPlus();
    void ShowButtonDailyReward(const GameData& gameData);
    void ResetButtonDailyReward(const GameData& gameData);

    void OnSelectStage();
    void OnSelectStageRevenge3();
    void OnSelectStageParallel();
    void OnSelectDifficulty();
    void OnSelectDifficultyRevenge3() { OnSelectDifficulty(); }
    void OnSelectDifficultyParallel() { OnSelectDifficulty(); }
    void OnRanking();
    void OnAdClick();
    void OnParallelGo();
    void OnDailyReward();
    void OnPlayBall();
    void OnPlayBallParallel();
    void OnShowOpenAnimation();
    void OnShowOpenAnimationParallel();

  private:
    enum class PlayKind { Normal, Parallel };
    void ClearPanels();
    // The fills; with `bind`, the detail is shown and bound for its kind first.
    void FillNormal(const GameData& g, int s, bool bind);
    void FillChallenge(const GameData& g, bool bind);
    void FillRevenge3(const GameData& g, int r, bool bind);
    void FillParallel(const GameData& g, int p, bool bind);
    void ShowGate(bool isGoParallel);
    void BindDetail(PlayKind play, bool ranking);
    // Fills by `lastStage`: 1 to 10 a stage, 11 the challenge, 12 the way in.
    void FillByLastStage(const GameData& g);
    void Pay(PlayKind kind);
    void PlayUnlock(MapScrollBase* scroll, int openStageNum);
    void OnUnlockEnd(MapScrollBase* scroll);
    void PlayPresent(bool play);
    bool rewardShown() const;
    sb::Event::Id playId_ = 0, adId_ = 0, openId_ = 0;
};

}  // namespace game
