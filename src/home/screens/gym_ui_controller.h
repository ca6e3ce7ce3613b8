#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "state/ad_listener.h"

namespace sb {
class Button;
}

namespace game {

struct GameData;
class AdFukidashiLong;
class AdNotReadyYet;
class CoinViewController;
class Count10m10s;
class SimpleAnimation;
class SweatBonusCounter;
class SweatGetView;
class SweatMakeCounter;
class SweatMasterData;
class UnitGym;
class UnitHpAtk;
class UnitLevelPanel;
class UnitTime;

// The gym: four training levels paid in sweat and coins, sweat made in real time, and a sweat
// bonus offered every 30 minutes for a rewarded advertisement. The first visit explains the
// gym, and production starts only when that window closes.
class GymUiController : public sb::Component, public AdListener {
  public:
    static constexpr int kMaxLevel = 100;

    CoinViewController* SweatCurrentNum = nullptr;
    Count10m10s* NextSweatBonusCount = nullptr;
    AdFukidashiLong* SweatBonusAd = nullptr;
    UnitHpAtk* HpUnit = nullptr;
    UnitHpAtk* AtkUnit = nullptr;
    UnitTime* TimeUnit = nullptr;
    UnitGym* GymUnit = nullptr;
    SweatGetView* SweatGetNum = nullptr;
    sb::Button* ButtonHelp = nullptr;
    SimpleAnimation* GetBonusEffect = nullptr;
    SweatMakeCounter* sweatMakeCounter = nullptr;
    SweatBonusCounter* sweatBonusCounter = nullptr;
    SimpleAnimation* levelUpAnimationR = nullptr;
    SimpleAnimation* levelUpAnimationL = nullptr;
    SimpleAnimation* levelUpAnimationG = nullptr;
    AdNotReadyYet* adNotReadyYet = nullptr;
    bool isStart = true;
    bool isEnableBonus = false;
    bool isDisable = false;
    sb::Event EventOnLevelUp;
    sb::Event EventOpenWindow;

    // The price of raising a level from `level`; null when the table has no such row.
    static const SweatMasterData* PriceRow(int level);

    void Configure(const sb::Settings&) override;
    void Awake() override;
    void Update() override;

    void Init(const GameData& gameData);
    void FitstStart(const GameData& gameData);
    void OnHide();
    void SetIsDisable(bool v) { isDisable = v; }
    void SetGym(const GameData& gameData);

    void OpenWindow();
    void OnLevelUpHp();
    void OnLevelUpAtk();
    void OnLevelUpTime();
    void OnLevelUpGym();
    void OnGetSweat();
    void ShowBonus();
    void AdPlay();
    void OnAdPlay();
    void OnAdCancel();
    void EndBonusGetAnimation();

    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, AdResult result) override;

  private:
    enum class Level { Hp, Atk, Time, Gym };
    sb::Routine FirstVisit();
    void StartCounters(bool isFirst);
    void ArmLevelUps(bool arm);
    void LevelUp(Level which);
    void ShowLevelUpAnimationLR();
    void ShowLevelUpAnimationG();
    void OnShowLevelUpAnimationLR();
    void OnShowLevelUpAnimationG();
    void OnShowGetBonusEffect();
    void ShowCountdown(bool shown);
    bool adPending_ = false;
    int shownSweat_ = -1;
    bool opened_ = false;  // Init has run: the screen has a record to show
};

}  // namespace game
