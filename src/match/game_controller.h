#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "match/bat_side.h"
#include "match/match_mode.h"
#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/time/routine.h"
#include "state/ball_data.h"
#include "state/bat_data.h"
#include "state/enemy_data.h"
#include "state/parallel_score_data.h"
#include "state/revenge_score_data.h"

namespace sb {
class GameObject;
}

namespace game {

struct GameData;
class BackgroundController;
class BatSelectController;
class BatSelectParallel;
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
class UiTutorialParallel;
struct SoundData;

// The one controller of the match scene: chooses the mode, sets up bat, UFO and pitcher, runs
// the pitch loop, scores every ball and ends the match.
//
// Settings (object names in the scene; these are the defaults): "pitcherManagerObj":
// "PitcherManager", "batterManagerObj":"BatterManager", "enemyBallManagerObj":
// "EnemyBallManager", "hitBallManagerObj":"HitBallManager", "ufoManagerObj":"UfoManager",
// "bgObj":"Bg", "damageNumManagerObj":"DamageNumManager", "UiCanvas":"UiCanvas",
// "BatSelectUi":"BatSelectUi", "BatSelectParallelUi":"BatSelectParallelUi", "UiWindow":
// "UiWindow", "UiTutorialCanvas":"UiTutorialCanvas", "UiTutorialParallelCanvas":
// "UiTutorialParallelCanvas", "UiCanvasMovieFrame":"UiCanvasMovieFrame", "modeNotice":"ModeNotice";
// templates "strikeExplosionTemplate":"match/strike_explosion", "winViewTemplate":"match/win_view",
// "loseViewTemplate":"match/lose_view".
class GameController : public sb::Component {
    // Each mode starts the match and shows the result through the controller's own steps.
    friend class NormalMatch;
    friend class FirstMatch;
    friend class ChallengeRun;
    friend class ParallelMatch;
    friend class FirstParallelMatch;

  public:
    // ----- scene references and managers
    CameraController* cameraController = nullptr;
    std::string strikeExplosionTemplate = "match/strike_explosion";
    std::string winViewTemplate = "match/win_view";
    std::string loseViewTemplate = "match/lose_view";
    sb::GameObject* BatSelectUi = nullptr;
    sb::GameObject* BatSelectParallelUi = nullptr;
    sb::GameObject* UiCanvasMovieFrame = nullptr;

    PitcherManager* pitcherManager = nullptr;
    UfoManager* ufoManager = nullptr;
    BackgroundController* bgController = nullptr;
    DamageNumManager* damageNumManager = nullptr;
    UiController* uiController = nullptr;
    BatSelectController* batSelectController = nullptr;
    UiGameWindowController* windowController = nullptr;
    UiTutorialController* tutorialController = nullptr;

    // ----- match state
    // The bats at the plate: one in the single-bat modes, right and left in the parallel world.
    BatSide sides_[2];
    BatSide& Side(bool isR = true) { return sides_[isR ? 0 : 1]; }
    const BatSide& Side(bool isR = true) const { return sides_[isR ? 0 : 1]; }
    // The mode is chosen once the saved state is loaded; until then the match is a single bat's.
    std::unique_ptr<MatchMode> mode_;
    int NumSides() const { return mode_ ? mode_->Sides() : 1; }
    bool Parallel() const { return NumSides() == 2; }
    bool Run() const { return mode_ && mode_->IsRun(); }
    std::span<BatSide> Sides() { return {sides_, static_cast<size_t>(NumSides())}; }
    // A trace key of side isR: "batHp" alone, "batHpR" or "batHpL" in the parallel world.
    std::string SideKey(const std::string& key, bool isR) const {
        return Parallel() ? key + (isR ? "R" : "L") : key;
    }
    // The hit point gauge of side isR at its hit points.
    void ShowBatHp(bool isR, float before, float damage, bool animate);
    float nextThrowTime = 1.0f;
    float nextBattingTime = 0.6f;
    int ballCount = 0;
    int limitBallCount = 0;
    EnemyData enemyData;
    int enemyFullHp = 0;
    sb::RoutineHandle battingCor;
    sb::Weak<sb::GameObject> strikeExplosion;
    sb::Weak<SimpleAnimation> strikeExplosionController;
    sb::Weak<sb::GameObject> winView;
    sb::Weak<SimpleAnimation> winViewController;
    sb::Weak<sb::GameObject> loseView;
    sb::Weak<SimpleAnimation> loseViewController;
    int comboNum = 0;
    int maxComboNum = 0;
    std::vector<int> beforeMissionStarList;
    std::vector<int> afterMissionStarList;
    bool isFirstThrow = false;
    std::vector<const SoundData*> bgmStageList;
    bool isPause = false;
    bool isPlusHp = false;
    bool isPlusAtk = false;

    // ===== challenge and revenge runs (game_controller_run*.cpp)
    int currentRevengeStage = 1;
    int revenge3LastStageNum = 3;
    std::vector<int> maxBatHpList;
    int revengeAllBatDamage = 0;
    RevengeScoreData rsd;
    bool isHeavenLastStage = false;

  private:
    void StartRun();
    void RevengeGameStart();
    void InitRun();
    void NewRunEnemy();
    sb::Routine RevengePlayBall();
    void OnAdPlusHpRevengeOntheway(bool isNextStage);
    void BindRunSelection(bool isNextStage);
    void ClearRunSelection();
    void OpenRunSelection(bool isSlide, bool isTransition, bool isReset, bool isBgm);
    void SetRunBat();
    void RunBatBroken();
    void RunUfoDestroyed();
    void OnPlayBallClickChangeBat();
    void OnDestructionUfoRevenge();
    sb::Routine GotoNextStage();
    void OnGotoNextStage();
    void OnPlayBallClickNextStage();
    void ShowScoreRun(bool isWin);
    void ShowRevengeScoreBg();
    int RunChosenDifficulty() const;
    int RunMaxBatHp() const;
    sb::Event::Id runScoreBgId_ = 0;
    bool runSelecting_ = false;  // a broken bat's selection is open: the loop waits
                                 // ===== end of the runs

  public:
    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // start and set-up
    sb::Routine WaitForGameState();
    void StartSingle();
    void StartNormal(bool isDemo);
    void ShowModeNotice(const std::string& key);
    void OnSelectBat();
    void OnSelectBatter();
    void OnAdPlusHp();
    void OnAdPlusAtk();
    static void TakeOffer(sb::Event& offer, bool& taken);
    void OnPlayBallClick();
    void GameStart();
    void SetUpMatch();
    void SetUpSides();
    // Counts, judgements, gauges and the combo of a new match or run.
    void ResetPlay();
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
    void FinishBall(bool isR, const std::string& code);

    // scoring, of side isR (the single bat is the right side)
    BatSide& LaneSide(bool isR);
    void DamageBat(bool isR = true);
    void UfoTakesHit(bool isR);
    void DamageUfo(bool isR);
    void ComboJudge(bool isR = true);
    void SpJudgePlus(bool isR = true);
    void ShowSp(bool isR, bool isPlus);

    // end of the match
    void ShowWindowNoMoreBalls();
    void UnbindNoMoreBalls();
    void OnCloseNoPlusBall();
    void OnAdPlusBall();
    void OnPlayPlusBall();
    void OnDestructionUfo();
    void ShowWinView();
    void ShowLoseView();
    void ShowScore();
    void ShowScoreNormal(bool isWin);
    // Stores the mission stars won now and not before; "1,3" for the trace.
    std::string StoreNewStars(const std::function<void(int)>& store);
    void OutOfBalls();
    void DestroyUfo();
    void LoseMatch();
    bool EndOnce();

    sb::GameObject* Named(const std::string& key) const;
    // Saved bat `bat` with its level and power-ups.
    static BatData OwnedBat(const GameData& d, int bat);

    std::vector<std::pair<std::string, std::string>> names_;
    sb::RoutineHandle loopCor_;
    bool canPause_ = false;   // the pause button is up: the back key may pause
    bool selecting_ = false;  // a bat selection is open: the back key may pause there too
    bool ended_ = false;      // the win or lose view has been asked for
    bool scored_ = false;     // the result has been handed over
    bool leaving_ = false;    // the scene is on its way home
    sb::Event::Id releaseId_ = 0, ufoId_ = 0;
    sb::Event::Id playBallId_ = 0, viewId_ = 0;
    // ===== parallel world: two bats, two lanes =====
  public:
    BatSelectParallel* batSelectParallel = nullptr;
    bool isSwingR = false;
    bool isFast2ndBall = false;
    bool isEnableHitBall1st = false;
    ParallelScoreData psd;

  private:
    void StartParallel(bool isDemo);
    void OnSelectBatParallel();
    void OnPlayBallClickParallel(bool afterDemo);
    sb::Routine StatusJudgeParallel();
    void PitchingStartParallel();
    void BallThrowParallel1();
    void BallThrowParallel2();
    void Ball1stEnableHit();
    void Ball2ndEnableHit();
    void BattingParallelR();
    void BattingParallelL();
    void BattingParallel(bool isR);
    EnemyBallManager* LaneOf(bool isR);
    void DeleteBallParallel(bool isR);
    void HitBallParallel(bool isR);
    void StrikeParallelR();
    void StrikeParallelL();
    void StrikeParallel(bool isR);
    void Refrect(bool isR);
    void BatBrokenParallel(bool isR, bool byStrike);
    sb::Routine StrikeBatBrokenParallel(bool isR);
    void StopAfterBreak(bool isR);
    void ShowUfoHitParallel(bool isR);
    sb::Routine EndUfoHitParallel();
    void ShowScoreParallel(bool isWin);
    void ShowParallelScoreBg();

    bool isBrokenParallel_ = false;  // a bat broke: only its clip's end may restart the loop
    sb::Event::Id enableId1_ = 0, enableId2_ = 0, release2Id_ = 0;
    sb::Event::Id scoreBgId_ = 0;
    // ===== end of the parallel world =====
    // ----- first-play demonstration of the first match
    int numTutorial = 0;  // the tutorial step waiting for a tap: 0 none, 1 to 3
    sb::GameObject* FirstAnimation = nullptr;
    sb::GameObject* FirstAnimation2 = nullptr;
    sb::Weak<sb::GameObject> strikeExplosionFirstDemo1;
    sb::Weak<SimpleAnimation> strikeExplosionControllerFirstDemo1;
    sb::Weak<sb::GameObject> strikeExplosionFirstDemo2;
    sb::Weak<SimpleAnimation> strikeExplosionControllerFirstDemo2;
    void FirstPlayDemo();
    sb::Routine AppearUfoFirst();
    void OnAppearUfoFirst();
    void OnEndLaugh();
    void BallThrowFirst();
    void StrikeFirst();
    sb::Routine ShowStrikeExplosionFirstDemo();
    sb::Routine NextPitching();
    void HideStrikeExplosionFirstDemo();
    void HideStrikeExplosionFirstDemo1();
    void HideStrikeExplosionFirstDemo2();
    void NextThrowFirst();
    void ShowTutorial1();
    void HideMovieFrame();
    void BattingDemoFirst();
    void ShowUfoHitFirst();
    sb::Routine DemoEnd();
    void ShowTutorial2();
    void HideTutorial2();
    void ShowTutorial3();
    void HideTutorial3();
    // Runs the step of a waiting tutorial on a tap; true when the tap was taken.
    bool PollTutorial();
    sb::GameObject* SpawnExplosion(sb::Weak<sb::GameObject>& obj, sb::Weak<SimpleAnimation>& anim,
                                   float x, float y, void (GameController::*hide)());
    void RemoveExplosion(sb::Weak<sb::GameObject>& obj, sb::Weak<SimpleAnimation>& anim);
    sb::Event::Id firstUfoId_ = 0, firstReleaseId_ = 0, firstBallId_ = 0;

    // ----- first-play demonstration of the first parallel match
    UiTutorialParallel* tutorialParallel = nullptr;
    int numTutorialParallel = 0;  // the parallel tutorial step waiting for a tap: 0 none, 1 to 3
    sb::Routine AppearUfoFirstParallel();
    void OnAppearUfoFirstParallel();
    sb::Routine NextPitchingParallel();
    // The demonstration of side isR: its ball passes, strikes, freezes under its tutorial, is hit
    // on the tap and reaches the UFO.
    void DemoPass(bool isR);
    void DemoStrike(bool isR);
    void DemoFreeze(bool isR);
    void DemoTutorial(bool isR);
    void DemoSwing(bool isR);
    void DemoImpactParallel(bool isR);
    sb::Routine DemoEndParallel();
    void GameStartParallelFirst();
    void ShowTutorialParallel3();
    void HideTutorialParallel3();

    // ----- shared by both demonstrations
    // Every demonstration ball is the seventh ball of stage 1.
    static constexpr const char* DEMO_BALL = "EnemyBall1_7";
    // Traces a step of a demonstration; side "R" or "L" in the parallel one.
    static void FirstStep(const char* step, const char* side = nullptr);
    // The pointing hand over a batter.
    static void ShowTapHint(sb::GameObject* hint);
    // Freezes the match for tutorial `step`; `waiting` is the counter its tap clears.
    void FreezeForTutorial(int& waiting, int step, const char* trace);
    // The batter comes in and swings a perfect hit; onImpact runs once when it strikes the UFO.
    void DemoHit(BatterManager* batter, HitBallManager* hitBalls, std::function<void()> onImpact,
                 const char* side = nullptr);
    // The UFO's reaction to a demonstration hit: sound and shake, no hit points lost.
    void DemoImpact(HitBallManager* hitBalls);
    // Pitches the two demonstration balls of a parallel pitch, passing or frozen.
    void PitchDemoParallel(bool isFrozen);
};

}  // namespace game
