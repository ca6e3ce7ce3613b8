#include "home/screens/gym_ui_controller.h"

#include "audio/sound_manager.h"
#include "home/screens/ad_fukidashi_long.h"
#include "home/screens/count10m10s.h"
#include "home/screens/sweat_bonus_counter.h"
#include "home/screens/sweat_get_view.h"
#include "home/screens/sweat_make_counter.h"
#include "home/screens/unit_gym.h"
#include "home/screens/unit_hp_atk.h"
#include "home/screens/unit_time.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/coin_view_controller.h"
#include "widgets/simple_animation.h"

namespace game {

namespace {
constexpr float kFirstVisitDelay = 1.0f;
}

const SweatMasterData* GymUiController::PriceRow(int level) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    const auto& rows = gm->SweatMasterDatas;
    if (level >= 0 && level < static_cast<int>(rows.size())) return &rows[level];
    sb::log::Error("[GymUiController] no price for level " + std::to_string(level) + " in " +
                   std::to_string(rows.size()) + " rows");
    return nullptr;
}

void GymUiController::Awake() {
    for (SimpleAnimation* a :
         {GetBonusEffect, levelUpAnimationR, levelUpAnimationL, levelUpAnimationG})
        if (a) a->gameObject()->SetActive(false);
    isStart = true;
}

void GymUiController::Configure(const sb::Settings&) {
    sb::BindAll(this, {
                          {"SweatCurrentNum", SweatCurrentNum},
                          {"NextSweatBonusCount", NextSweatBonusCount},
                          {"SweatBonusAd", SweatBonusAd},
                          {"HpUnit", HpUnit},
                          {"AtkUnit", AtkUnit},
                          {"TimeUnit", TimeUnit},
                          {"GymUnit", GymUnit},
                          {"SweatGetNum", SweatGetNum},
                          {"ButtonHelp", ButtonHelp},
                          {"GetBonusEffect", GetBonusEffect},
                          {"levelUpAnimationR", levelUpAnimationR},
                          {"levelUpAnimationL", levelUpAnimationL},
                          {"levelUpAnimationG", levelUpAnimationG},
                          {"AdNotReadyYet", adNotReadyYet},
                      });
    sweatMakeCounter = gameObject()->GetComponent<SweatMakeCounter>();
    sweatBonusCounter = gameObject()->GetComponent<SweatBonusCounter>();
    if (!sweatMakeCounter || !sweatBonusCounter)
        sb::log::Error("[GymUiController] '" + name() + "' needs its two sweat counters");
}

void GymUiController::StartCounters(bool isFirst) {
    if (SweatMakeCounter* m = sweatMakeCounter) {
        m->EventOnGetSweat.Clear();
        m->EventOnGetSweat.Add(this, [this] { OnGetSweat(); });
        m->Startup(isStart, isFirst);
    }
    if (SweatBonusCounter* b = sweatBonusCounter) {
        b->EventOnBonus.Clear();
        b->EventOnBonus.Add(this, [this] { ShowBonus(); });
        b->Startup(isStart, isFirst);
    }
    if (ButtonHelp) {
        ButtonHelp->onClick.Clear();
        ButtonHelp->onClick.Add(this, [this] { OpenWindow(); });
    }
    isStart = false;
}

void GymUiController::Init(const GameData& gameData) {
    opened_ = true;
    isEnableBonus = false;
    if (SweatBonusAd) SweatBonusAd->HideFukidashi();
    ShowCountdown(true);
    if (gameData.isGymNew == 1) {
        StartCounters(false);
    } else {
        isDisable = true;
        StartRoutine(FirstVisit());
    }
    ArmLevelUps(true);
    SetGym(gameData);
}

sb::Routine GymUiController::FirstVisit() {
    co_await sb::WaitForSeconds(kFirstVisitDelay);
    isDisable = false;
    OpenWindow();
}

void GymUiController::FitstStart(const GameData& gameData) {
    if (GameManager* gm = GameManager::Instance()) gm->SetGameDataIsGymNew();
    StartCounters(true);
    ArmLevelUps(true);
    SetGym(gameData);
}

void GymUiController::OpenWindow() {
    if (isDisable) return;
    EventOpenWindow.Invoke();
}

void GymUiController::OnHide() {
    if (adNotReadyYet) adNotReadyYet->Hide();
    if (SweatGetNum) SweatGetNum->OnHide();
    if (sweatMakeCounter) sweatMakeCounter->EventOnGetSweat.Clear();
    if (ButtonHelp) ButtonHelp->onClick.Clear();
    // A level-up text cut off by leaving must not stay over the next opening.
    for (SimpleAnimation* a : {levelUpAnimationR, levelUpAnimationL, levelUpAnimationG})
        if (a) {
            a->myEvent.Clear();
            a->gameObject()->SetActive(false);
        }
}

void GymUiController::SetGym(const GameData& gameData) {
    if (SweatCurrentNum) SweatCurrentNum->SetCoin(gameData.sweat);
    shownSweat_ = gameData.sweat;
    struct Row {
        UnitLevelPanel* panel;
        int level;
    };
    const Row rows[4] = {{HpUnit, gameData.gymLvHp},
                         {AtkUnit, gameData.gymLvAtk},
                         {TimeUnit, gameData.gymLvTime},
                         {GymUnit, gameData.gymLvGym}};
    for (int i = 0; i < 4; ++i) {
        const int level = rows[i].level;
        const SweatMasterData* price = level < kMaxLevel ? PriceRow(level) : nullptr;
        // No price row: the level-up stays greyed rather than free.
        int coin = price ? price->coin : level < kMaxLevel ? CoinViewController::kMax : 0;
        int sweat = price ? price->sweat : level < kMaxLevel ? CoinViewController::kMax : 0;
        if (!price && rows[i].panel) rows[i].panel->EventLevelUp.Clear();  // max, or no price
        switch (i) {
            case 0:
            case 1:
                if (auto* u = static_cast<UnitHpAtk*>(rows[i].panel))
                    u->SetUnit(level, 0.5f * static_cast<float>(level), coin, sweat);
                break;
            case 2:
                if (TimeUnit) TimeUnit->SetUnit(level, 599 - 3 * level, coin, sweat);
                break;
            default:
                if (GymUnit) GymUnit->SetUnit(level, level, coin, sweat);
        }
    }
}

void GymUiController::ArmLevelUps(bool arm) {
    UnitLevelPanel* panels[4] = {HpUnit, AtkUnit, TimeUnit, GymUnit};
    for (UnitLevelPanel* p : panels)
        if (p) p->EventLevelUp.Clear();
    GameManager* gm = GameManager::Instance();
    if (!arm || !gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    if (HpUnit && d.gymLvHp < kMaxLevel) HpUnit->EventLevelUp.Add(this, [this] { OnLevelUpHp(); });
    if (AtkUnit && d.gymLvAtk < kMaxLevel)
        AtkUnit->EventLevelUp.Add(this, [this] { OnLevelUpAtk(); });
    if (TimeUnit && d.gymLvTime < kMaxLevel)
        TimeUnit->EventLevelUp.Add(this, [this] { OnLevelUpTime(); });
    if (GymUnit && d.gymLvGym < kMaxLevel)
        GymUnit->EventLevelUp.Add(this, [this] { OnLevelUpGym(); });
}

void GymUiController::LevelUp(Level which) {
    if (isDisable) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    const int level = which == Level::Hp     ? d.gymLvHp
                      : which == Level::Atk  ? d.gymLvAtk
                      : which == Level::Time ? d.gymLvTime
                                             : d.gymLvGym;
    if (level >= kMaxLevel) return;
    const SweatMasterData* price = PriceRow(level);
    if (!price) return;
    ArmLevelUps(false);
    gm->SetGameDataSweatNum(price->sweat, false);
    gm->SetGameDataCoinNum(false, price->coin);
    switch (which) {
        case Level::Hp:
            gm->SetGameDataGymLvHp(level + 1);
            break;
        case Level::Atk:
            gm->SetGameDataGymLvAtk(level + 1);
            break;
        case Level::Time:
            gm->SetGameDataGymLvTime(level + 1);
            break;
        case Level::Gym:
            gm->SetGameDataGymLvGym(level + 1);
            break;
    }
    EventOnLevelUp.Invoke();
    if (which == Level::Gym)
        ShowLevelUpAnimationG();
    else
        ShowLevelUpAnimationLR();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_WEAPON_LEVELUP, 0);
    SetGym(*gm->gameData);
}

void GymUiController::OnLevelUpHp() {
    LevelUp(Level::Hp);
}
void GymUiController::OnLevelUpAtk() {
    LevelUp(Level::Atk);
}
void GymUiController::OnLevelUpTime() {
    LevelUp(Level::Time);
}
void GymUiController::OnLevelUpGym() {
    LevelUp(Level::Gym);
}

void GymUiController::ShowLevelUpAnimationLR() {
    if (!levelUpAnimationL || !levelUpAnimationR) {
        ArmLevelUps(true);
        return;
    }
    levelUpAnimationL->gameObject()->SetActive(true);
    levelUpAnimationL->PlayAnimation("levelUpTextOnly");
    levelUpAnimationR->gameObject()->SetActive(true);
    levelUpAnimationR->myEvent.Clear();
    levelUpAnimationR->myEvent.Add(this, [this] { OnShowLevelUpAnimationLR(); });
    levelUpAnimationR->PlayAnimation("levelUpTextOnly");
}

void GymUiController::OnShowLevelUpAnimationLR() {
    levelUpAnimationR->myEvent.Clear();
    levelUpAnimationL->gameObject()->SetActive(false);
    levelUpAnimationR->gameObject()->SetActive(false);
    ArmLevelUps(true);
}

void GymUiController::ShowLevelUpAnimationG() {
    if (!levelUpAnimationG) {
        ArmLevelUps(true);
        return;
    }
    levelUpAnimationG->gameObject()->SetActive(true);
    levelUpAnimationG->myEvent.Clear();
    levelUpAnimationG->myEvent.Add(this, [this] { OnShowLevelUpAnimationG(); });
    levelUpAnimationG->PlayAnimation("levelup");
}

void GymUiController::OnShowLevelUpAnimationG() {
    levelUpAnimationG->myEvent.Clear();
    levelUpAnimationG->gameObject()->SetActive(false);
    ArmLevelUps(true);
}

void GymUiController::OnGetSweat() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    if (SweatGetNum) SweatGetNum->Show(gm->gameData->gymLvGym);
    SetGym(*gm->gameData);
}

void GymUiController::ShowCountdown(bool shown) {
    if (NextSweatBonusCount) NextSweatBonusCount->gameObject()->SetActive(shown);
}

void GymUiController::Update() {
    if (!opened_) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    // A catch-up on resume changes the total without a production: follow it.
    if (gm->gameData->sweat != shownSweat_) SetGym(*gm->gameData);
    if (!isEnableBonus && NextSweatBonusCount)
        NextSweatBonusCount->SetCount(gm->gameData->sweatBonusRestTime);
}

void GymUiController::ShowBonus() {
    if (sweatBonusCounter) sweatBonusCounter->EventOnBonus.Clear();
    isEnableBonus = true;
    ShowCountdown(false);
    GameManager* gm = GameManager::Instance();
    if (!SweatBonusAd || !gm) return;
    SweatBonusAd->EventOnClickAd.Clear();
    SweatBonusAd->EventOnClickAd.Add(this, [this] { AdPlay(); });
    SweatBonusAd->ShowFukidashi(gm->GetSweatBonus());
}

void GymUiController::AdPlay() {
    const std::string& placement = GameManager::placementId;
    sb::Ads::RemoveListener(this);
    sb::Ads::AddListener(this);
    if (!sb::Ads::IsReady(placement)) {
        if (adNotReadyYet) adNotReadyYet->Show();
        return;
    }
    if (SweatBonusAd) SweatBonusAd->EventOnClickAd.Clear();
    adPending_ = true;
    sb::Ads::Show(placement);
}

void GymUiController::OnAdFinish(const std::string&, AdResult result) {
    sb::Ads::RemoveListener(this);
    // Only the show this bubble asked for pays.
    if (!adPending_) return;
    adPending_ = false;
    if (result == AdResult::Finished)
        OnAdPlay();
    else if (result == AdResult::Skipped || result == AdResult::Failed)
        OnAdCancel();
}

// A show that ends in an error was never watched: the offer stands.
void GymUiController::OnAdError(const std::string&) {
    if (!adPending_) return;
    adPending_ = false;
    sb::Ads::RemoveListener(this);
    OnAdCancel();
}

void GymUiController::OnAdPlay() {
    if (adNotReadyYet) adNotReadyYet->Hide();
    if (!SweatBonusAd) {
        EndBonusGetAnimation();
        return;
    }
    SweatBonusAd->EventEndAnimation.Clear();
    SweatBonusAd->EventEndAnimation.Add(this, [this] { EndBonusGetAnimation(); });
    SweatBonusAd->GetBonusAnimation();
}

void GymUiController::OnAdCancel() {
    if (!SweatBonusAd) return;
    SweatBonusAd->EventOnClickAd.Clear();
    SweatBonusAd->EventOnClickAd.Add(this, [this] { AdPlay(); });
}

void GymUiController::EndBonusGetAnimation() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->gameData) return;
    if (SweatBonusAd) SweatBonusAd->EventEndAnimation.Clear();
    gm->SetGameDataSweatNum(gm->GetSweatBonus(), true);
    isEnableBonus = false;
    if (sweatBonusCounter) sweatBonusCounter->OnGetBonusRestartCount();
    ShowCountdown(true);
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_RESULT_STARGET, 0);
    if (SweatBonusAd) SweatBonusAd->HideFukidashi();
    SetGym(*gm->gameData);
    if (sweatBonusCounter) {
        sweatBonusCounter->EventOnBonus.Clear();
        sweatBonusCounter->EventOnBonus.Add(this, [this] { ShowBonus(); });
    }
    if (GetBonusEffect) {
        GetBonusEffect->gameObject()->SetActive(true);
        GetBonusEffect->myEvent.Clear();
        GetBonusEffect->myEvent.Add(this, [this] { OnShowGetBonusEffect(); });
        GetBonusEffect->PlayAnimation("get");
    }
}

void GymUiController::OnShowGetBonusEffect() {
    GetBonusEffect->myEvent.Clear();
    GetBonusEffect->gameObject()->SetActive(false);
}

}  // namespace game
