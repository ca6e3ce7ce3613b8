#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/time/routine.h"
#include "state/ball_data.h"
#include "state/bat_data.h"
#include "state/enemy_data.h"

namespace sb {
class GameObject;
}

namespace game {

class BackgroundController;
class BatSelectController;
class BatterManager;
class CameraController;
class DamageNumManager;
class EnemyBallManager;
class HitBallManager;
class PitcherManager;
class SimpleAnimation;
class UfoManager;
class UiController;
class UiGameWindowController;
class UiTutorialController;
struct SoundData;

// The one controller of the match scene: chooses the mode, sets up bat, UFO and pitcher, runs
// the pitch loop, scores every ball and ends the match.
//
// Settings (object names in the scene; these are the defaults): "pitcherManagerObj":
// "PitcherManager", "batterManagerObj":"BatterManager", "enemyBallManagerObj":
// "EnemyBallManager", "hitBallManagerObj":"HitBallManager", "ufoManagerObj":"UfoManager",
// "bgObj":"Bg", "damageNumManagerObj":"DamageNumManager", "UiCanvas":"UiCanvas",
// "BatSelectUi":"BatSelectUi", "BatSelectParallelUi":"BatSelectParallelUi", "UiWindow":
// "UiWindow", "UiTutorialCanvas":"UiTutorialCanvas", "UiCanvasMovieFrame":"UiCanvasMovieFrame",
// "modeNotice":"ModeNotice"; templates "strikeExplosionTemplate":"match/strike_explosion",
// "winViewTemplate":"match/win_view", "loseViewTemplate":"match/lose_view".
class GameController : public sb::Component {
  public:
    static constexpr int LIMIT_BALL_COUNT_NORMAL = 20;
    static constexpr int LIMIT_BALL_COUNT_PARALLEL = 40;
    static constexpr int LIMIT_BALL_PLUS_NORMAL = 5;
    static constexpr int LIMIT_BALL_PLUS_PARALLEL = 8;
    // Gauge gains of a perfect hit (first in a row, then later ones) by critical length 1 to 4,
    // and of great and good hits.
    static constexpr float spListP[4] = {0.1f, 0.12f, 0.15f, 0.2f};
    static constexpr float spListCombo[4] = {0.13f, 0.15f, 0.18f, 0.2f};
    static constexpr float spGreat = 0.05f;
    static constexpr float spGood = 0.025f;

    // ----- scoring rules (single precision, in the order the rules are written)
    // Hit points or attack with the gym level's bonus and the 10 % advertisement bonus.
    static int GymBonus(int base, int gymLv, bool isPlus);
    // What a ball costs the bat; comboNum is the run before this ball.
    static int BatDamage(const std::string& code, float ballDamage, int comboNum, bool isSpMax,
                         int batId);
    // What a hit does to the UFO; comboNum already counts this hit.
    static int UfoDamage(const std::string& code, float criPower, int atk, int comboNum);
    // The special gauge gain of a ball when the gauge was not full; comboNum after the combo
    // step, criLength 1 to 4.
    static float SpGain(const std::string& code, int criLength, int comboNum, int numShowTutorial,
                        bool isRevenge);
    // The gauge after a ball: a full gauge empties on "s" and halves on anything else; otherwise
    // the gain is added and held at 1.
    static float SpNext(float currentSp, bool wasFull, const std::string& code, int criLength,
                        int comboNum, int numShowTutorial, bool isRevenge);
    // The coins of a finished match. difficulty 1 to 4.
    static int MatchCoins(float coin, int ufoDamage, int difficulty, bool isRevenge,
                          int maxComboNum, const std::vector<std::string>& hitTimingList,
                          bool isWin, int limitBallCount);
    // The mission stars as a normal match ends (star 1 already set by the win or lose view).
    static std::vector<int> FinalStarsNormal(std::vector<int> after, int ballCount);
    // The bat's hit points once the extra balls are granted.
    static int ExtraBallsBatHp(int batHP, float lastBallDamage, int batId);
    // Index into the enemy's ball list of pitch ballCount (1-based count).
    static int BallIndex(int ballCount, int listSize);

    // ----- scene references and managers
    CameraController* cameraController = nullptr;
    sb::GameObject* pitcherManagerObj = nullptr;
    sb::GameObject* batterManagerObj = nullptr;
    sb::GameObject* enemyBallManagerObj = nullptr;
    sb::GameObject* hitBallManagerObj = nullptr;
    sb::GameObject* ufoManagerObj = nullptr;
    sb::GameObject* bgObj = nullptr;
    sb::GameObject* damageNumManagerObj = nullptr;
    std::string strikeExplosionTemplate = "match/strike_explosion";
    std::string winViewTemplate = "match/win_view";
    std::string loseViewTemplate = "match/lose_view";
    sb::GameObject* UiCanvas = nullptr;
    sb::GameObject* BatSelectUi = nullptr;
    sb::GameObject* BatSelectParallelUi = nullptr;
    sb::GameObject* UiWindow = nullptr;
    sb::GameObject* UiTutorialCanvas = nullptr;
    sb::GameObject* UiCanvasMovieFrame = nullptr;

    PitcherManager* pitcherManager = nullptr;
    BatterManager* batterManager = nullptr;
    UfoManager* ufoManager = nullptr;
    EnemyBallManager* enemyBallManager = nullptr;
    BackgroundController* bgController = nullptr;
    HitBallManager* hitBallManager = nullptr;
    DamageNumManager* damageNumManager = nullptr;
    UiController* uiController = nullptr;
    BatSelectController* batSelectController = nullptr;
    UiGameWindowController* windowController = nullptr;
    UiTutorialController* tutorialController = nullptr;

    // ----- match state
    float nextThrowTime = 1.0f;
    float nextBattingTime = 0.6f;
    BallData currentBallData;
    int ballCount = 0;
    int limitBallCount = 0;
    EnemyData enemyData;
    int enemyFullHp = 0;
    std::string hitTiming;
    bool isHit = false;
    bool isEnableBatting = false;
    sb::RoutineHandle battingCor;
    sb::Weak<sb::GameObject> strikeExplosion;
    sb::Weak<SimpleAnimation> strikeExplosionController;
    sb::Weak<sb::GameObject> winView;
    sb::Weak<SimpleAnimation> winViewController;
    sb::Weak<sb::GameObject> loseView;
    sb::Weak<SimpleAnimation> loseViewController;
    std::vector<std::string> hitTimingList;
    BatData currentBatData;
    int batHP = 0;
    int comboNum = 0;
    int maxComboNum = 0;
    float currentSp = 0;
    bool isSpMax = false;
    std::vector<int> beforeMissionStarList;
    std::vector<int> afterMissionStarList;
    bool isRevenge = false;
    bool isFirstThrow = false;
    bool isRevenge3 = false;
    std::vector<const SoundData*> bgmStageList;
    bool isPause = false;
    bool isPlusHp = false;
    bool isPlusAtk = false;
    bool isFirstMatch = false;  // the first match after the first launch: stage 1, bat 1

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // start and set-up
    sb::Routine WaitForGameState();
    void StartNormal();
    void ShowModeNotice(const std::string& key);
    void OnSelectBat();
    void OnSelectBatter();
    void OnAdPlusHp();
    void OnAdPlusAtk();
    void OnPlayBallClick();
    void GameStart();
    void Init();
    sb::Routine AppearUfo();
    void OnAppearUfo();
    void PlayBall();
    void OnPlayBall();
    void Pause();
    void Resume();
    void BackHome();
    void BackKey();
    void ShowPauseButton();
    void HidePauseButton();
    int StageNum() const;
    int Difficulty() const;
    int BatNum() const;
    int BatterPos() const;

    // pitch loop
    sb::Routine StatusJudge();
    void StartStatusJudge();
    void PitchingStart();
    void BallThrow();
    void Batting();
    sb::Routine ReBattingEnable();
    void HitBall();
    void Strike();
    void DeleteBall();
    void ShowStrikeExplosion();
    void HideStrikeExplosion(sb::GameObject* explosion);
    sb::Routine StrikeBatBroken();
    void OnStrikeBatBroken();
    void BattingBatBroken();
    void OnBattingBatBroken();
    void ShowUfoHit();
    sb::Routine EndUfoHit();
    void FinishBall(const std::string& code);

    // scoring
    void DamageBat();
    void DamageUfo();
    void ComboJudge();
    void SpJudgePlus();

    // end of the match
    void ShowWindowNoMoreBalls();
    void OnCloseNoPlusBall();
    void OnAdPlusBall();
    void OnPlayPlusBall();
    void OnDestructionUfo();
    void ShowWinView();
    void ShowLoseView();
    void ShowScore();
    void LoseMatch();
    bool EndOnce();

    sb::GameObject* Named(const std::string& key) const;

    std::vector<std::pair<std::string, std::string>> names_;
    sb::RoutineHandle loopCor_;
    bool isFastHit_ = false;  // the swing's ball was early, taken with its timing
    bool canPause_ = false;   // the pause button is up: the back key may pause
    bool ended_ = false;      // the win or lose view has been asked for
    bool scored_ = false;     // the result has been handed over
    bool leaving_ = false;    // the scene is on its way home
    sb::Event::Id strikeId_ = 0, releaseId_ = 0, batterId_ = 0, ufoId_ = 0, hitBallId_ = 0;
    sb::Event::Id playBallId_ = 0, viewId_ = 0;
};

}  // namespace game
