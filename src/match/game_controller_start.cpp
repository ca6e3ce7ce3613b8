// The start of a match: the single-bat modes' selection, and what every mode's set-up shares:
// the bats at the plate, a fresh match, the UFO's entrance and the "play ball".

#include <algorithm>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
#include "match/game_controller.h"
#include "match/game_rules.h"
#include "match/hit_ball_manager.h"
#include "match/match_mode.h"
#include "match/pitcher_manager.h"
#include "match/ufo_manager.h"
#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/ui_controller.h"
#include "match_ui/ui_game_window_controller.h"
#include "match_ui/ui_tutorial_controller.h"
#include "match_ui/ui_tutorial_parallel.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/settings.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "widgets/camera_controller.h"

namespace game {

// What every single-bat mode sets up first.
void GameController::StartSingle() {
    GameManager* gm = GameManager::Instance();
    gm->SetBatMasterDatas();
    gm->SetEnemyMasterDatas();
    // Without a main camera, cameraController is not set here; the later users check it before
    // passing on the screen size.
    if (sb::Camera* cam = sb::Camera::Main())
        cameraController = cam->gameObject()->GetComponent<CameraController>();

    if (uiController) {
        // Cleared first so that a single pause handler is bound, even if something was registered
        // before.
        uiController->EventPause.Clear();
        uiController->EventPause.Add(this, [this] { Pause(); });
    }
    // Position 0 belongs to stage 1, so the order must follow the stage numbers. PlayBall picks
    // the track by stage minus 1 and limits the stage to the length of this list.
    bgmStageList = {&SoundData::BGM_STAGE1,  &SoundData::BGM_STAGE2, &SoundData::BGM_STAGE3,
                    &SoundData::BGM_STAGE4,  &SoundData::BGM_STAGE5, &SoundData::BGM_STAGE6,
                    &SoundData::BGM_STAGE7,  &SoundData::BGM_STAGE8, &SoundData::BGM_STAGE9,
                    &SoundData::BGM_STAGE10, &SoundData::BGM_STAGE11};
    gm->AnalyticsStageStart();
}

// Sets up stars, offers and selection for a normal match. Usually it ends with the selection open
// and the match starts from the play click; a demo, or a scene without a selection, goes straight
// to FirstPlayDemo.
void GameController::StartNormal(bool isDemo) {
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    const int stage = StageNum();
    beforeMissionStarList.clear();
    // Stage and difficulty both count from 1 and are checked against the table before 1 is taken
    // off. Anything outside leaves the list empty.
    if (stage >= 1 && stage <= static_cast<int>(d.starList.size())) {
        const auto& byDifficulty = d.starList[stage - 1];
        if (Difficulty() >= 1 && Difficulty() <= static_cast<int>(byDifficulty.size()))
            beforeMissionStarList = byDifficulty[Difficulty() - 1];
    }
    // Brings the list to four entries whatever was stored, the same length as afterMissionStarList
    // below.
    beforeMissionStarList.resize(4, 0);

    isPlusHp = false;
    isPlusAtk = false;
    if (batSelectController) {
        batSelectController->batSelectEvent.Add(this, [this] { OnSelectBat(); });
        batSelectController->batterSelectEvent.Add(this, [this] { OnSelectBatter(); });
        batSelectController->EventOnAdPlusHp.Add(this, [this] { OnAdPlusHp(); });
        batSelectController->EventOnAdPlusAtk.Add(this, [this] { OnAdPlusAtk(); });
        batSelectController->playBallEvent.Add(this, [this] { OnPlayBallClick(); });
    }

    gm->SetLastPlayMode(1);
    limitBallCount = mode_->BallLimit();
    if (bgController) bgController->SetBg(stage);
    // The second star starts as earned and the others as open, so it counts unless something later
    // takes it away.
    afterMissionStarList = {0, 1, 0, 0};
    if (!isDemo && batSelectController) {
        batSelectController->InitNormalMode(d.batList, d.batEvolutionList, d.batEvolutionList2,
                                            d.lastBat, d.lastPos);
        selecting_ = true;
        gm->SetPlayingIsBatSelect(1);
        return;
    }
    // The first match after the first launch goes straight in with bat 1.
    if (batSelectController) batSelectController->gameObject()->SetActive(false);
    if (UiCanvasMovieFrame) UiCanvasMovieFrame->SetActive(true);
    FirstPlayDemo();
}

// Shows a message in place of the match and returns to the map after three seconds.
void GameController::ShowModeNotice(const std::string& key) {
    sb::trace::Emit("match_notice", {{"key", key}});
    if (sb::GameObject* notice = Named("modeNotice")) {
        // Object, text and label are each looked up and may be absent. The key is set before the
        // notice becomes visible, so it does not appear with its old text.
        if (sb::GameObject* text = notice->FindDeep("NoticeText"))
            if (auto* label = text->GetComponent<sb::Text>()) label->SetKey(key);
        notice->SetActive(true);
    }
    if (BatSelectUi) BatSelectUi->SetActive(false);
    leaving_ = true;
    // Unscaled time keeps the three seconds running even when game time is slowed or stopped.
    Invoke(
        [] {
            // Fetched again when the timer fires, because the manager may be gone by then.
            if (GameManager* gm = GameManager::Instance()) gm->LoadSceneMap();
        },
        3.0f, sb::TimeKind::Unscaled);
}

// Saves the choice first and then shows the saved value, so the highlighted bat is the one that
// the match will read from the game data.
void GameController::OnSelectBat() {
    GameManager* gm = GameManager::Instance();
    gm->SetGameDataLastBat(batSelectController->selectBatNum);
    batSelectController->SetSelectBat(gm->gameData->lastBat);
}

void GameController::OnSelectBatter() {
    GameManager* gm = GameManager::Instance();
    gm->SetGameDataLastPos(batSelectController->selectBatterPosNum);
    batSelectController->SetSelectBatter(gm->gameData->lastPos);
}

// Records the bonus without changing hit points. Init applies it in a normal match and InitRun in
// a run, both after the play click.
void GameController::OnAdPlusHp() {
    TakeOffer(batSelectController->EventOnAdPlusHp, isPlusHp);
}

// An advertisement's bonus is watched once a match.
void GameController::TakeOffer(sb::Event& offer, bool& taken) {
    // With its handlers gone the offer has no further effect, and the flag keeps later selections
    // of a run from binding it again.
    offer.Clear();
    taken = true;
}
void GameController::OnAdPlusAtk() {
    TakeOffer(batSelectController->EventOnAdPlusAtk, isPlusAtk);
}
// Leaves the first selection for both kinds of match. The handlers go before the start, so a
// second click cannot start the match twice.
void GameController::OnPlayBallClick() {
    selecting_ = false;
    batSelectController->batSelectEvent.Clear();
    batSelectController->batterSelectEvent.Clear();
    batSelectController->playBallEvent.Clear();
    batSelectController->EventOnAdPlusHp.Clear();
    batSelectController->EventOnAdPlusAtk.Clear();
    if (SoundManager* sm = SoundManager::Instance()) sm->FadeOutBGM(2);
    GameManager::Instance()->SetPlayingIsBatSelect(0);
    // The selection is shared, and this is where the ways part: a run builds its first stage,
    // other modes wait for the UFO's entrance.
    if (Run())
        RevengeGameStart();
    else
        GameStart();
}

// The set-up must be complete before the routine runs, as the entrance ends in PlayBall, which
// reads the hit points of bats and enemy.
void GameController::GameStart() {
    SetUpMatch();
    StartRoutine(AppearUfo());
}

// The pitcher, the bats with their batters, lanes and hit balls, and a fresh match.
void GameController::SetUpMatch() {
    if (Parallel())
        pitcherManager->SetPitcherParallel(StageNum());
    else
        pitcherManager->SetPitcher(StageNum());
    // Ends with Init, so the sides' hit points and the enemy are ready when it returns.
    SetUpSides();
    if (cameraController)
        uiController->SetScreenSize(cameraController->topLeft, cameraController->bottomRight);
}

// The saved bats; the parallel world's second bat takes the second place.
void GameController::SetUpSides() {
    const GameData& d = *GameManager::Instance()->gameData;
    // Place 0 is the right bat, or the sole bat in other modes. Place 1 is the left bat and is
    // used just when NumSides covers a second side.
    const int bats[2] = {Parallel() ? d.parallelLastBatR : BatNum(), d.parallelLastBatL};
    for (int i = 0; i < NumSides(); ++i) {
        sides_[i].data = OwnedBat(d, bats[i]);
        // In the parallel world the place at the plate is the side's index; elsewhere it is the
        // position the player chose.
        sides_[i].batter->SetBatter(Parallel() ? i : BatterPos(), bats[i]);
    }
    for (BatSide& side : Sides()) {
        if (Parallel())
            side.balls->SetBallParallel(StageNum(), side.data.CRIlength);
        else
            side.balls->SetBall(StageNum(), side.data.CRIlength);
    }
    for (int i = 0; i < NumSides(); ++i) sides_[i].hitBalls->SetBall(bats[i], false);
    // Comes last because it works out each side's hit points from the bat data filled in above.
    Init();
}

// Clears the counters that belong to one match. It sets neither bat hit points nor the enemy, so
// Init fills those in.
void GameController::ResetPlay() {
    ballCount = 0;
    for (BatSide& side : Sides()) side.Reset();
    comboNum = 0;
    maxComboNum = 0;
    isFirstThrow = true;
}
void GameController::Init() {
    GameManager* gm = GameManager::Instance();
    const GameData& d = *gm->gameData;
    enemyData = EnemyData();
    ResetPlay();
    // Set after ResetPlay so that the reset cannot touch the new value. The bat's base hit points
    // are raised by the gym level and, if it was taken, the offer's bonus.
    for (BatSide& side : Sides()) side.hp = rules::GymBonus(side.data.HP, d.gymLvHp, isPlusHp);
    if (Parallel()) {
        enemyData.SetEnemyDataParallel(StageNum(), Difficulty());
        enemyFullHp = enemyData.HP;
        sb::trace::Emit("match_start", {{"mode", "parallel"},
                                        {"stage", StageNum()},
                                        {"difficulty", Difficulty()},
                                        {"batR", Side(true).data.ID},
                                        {"batL", Side(false).data.ID},
                                        {"batHpR", Side(true).hp},
                                        {"batHpL", Side(false).hp},
                                        {"ufoHp", enemyFullHp},
                                        {"coin", enemyData.COIN}});
        // The parallel world returns before the snapshot is written, in keeping with the scoring
        // code, which does not update it either.
        return;
    }
    enemyData.SetEnemyData(StageNum(), Difficulty());
    enemyFullHp = enemyData.HP;
    sb::trace::Emit("match_start", {{"stage", StageNum()},
                                    {"difficulty", Difficulty()},
                                    {"bat", Side().data.ID},
                                    {"batHp", Side().hp},
                                    {"ufoHp", enemyFullHp}});

    // The snapshot starts from the same fresh values as the members, so nothing of an earlier
    // match remains in these fields.
    gm->SetPlayingBallCount(0);
    gm->SetPlayingJudgeList(Side().judgements);
    gm->SetPlayingComboNum(0);
    gm->SetPlayingMaxCombo(0);
    gm->SetPlayingEnemyHp(enemyFullHp);
    gm->SetPlayingSp(0);
    gm->SetPlayingNormalBatHp(Side().hp);
}
// After one second the UFO is set and makes its entrance. The handler is added before Appear so
// that the end of the entrance is not missed, and the pause button comes only now.
sb::Routine GameController::AppearUfo() {
    co_await sb::WaitForSeconds{1.0f};
    if (Parallel())
        ufoManager->SetUfoParallel(StageNum());
    else
        ufoManager->SetUfo(StageNum());
    ufoId_ = ufoManager->myEvent.Add(this, [this] { OnAppearUfo(); });
    ufoManager->Appear();
    ShowPauseButton();
}
void GameController::OnAppearUfo() {
    // One use per entrance: the same event later reports the UFO's destruction in a run, which
    // must not start "play ball" again.
    ufoManager->myEvent.Remove(ufoId_);
    pitcherManager->ShowPitcher();
    PlayBall();
}

// Fills the gauges, then shows "play ball" and starts the stage's music. Balls do not begin here
// but in OnPlayBall, when the animation ends.
void GameController::PlayBall() {
    if (Parallel()) {
        const int s = StageNum();
        uiController->InitParallel(enemyData.HP, Side(true).hp, Side(false).hp, s,
                                   Side(true).data.ID, Side(false).data.ID, false, isPlusHp,
                                   isPlusAtk);
    } else {
        const int shown = Run() ? currentRevengeStage : StageNum();
        // In a run the gauge must be scaled to the bat's maximum and not to what is left. The
        // larger of the two is used, so the scale never falls below the current hit points, even
        // when the list has no entry.
        const int maxHp = Run() ? std::max(Side().hp, RunMaxBatHp()) : Side().hp;
        uiController->Init(enemyData.HP, maxHp, shown, BatterPos(), Side().data.ID, Run(), isPlusHp,
                           isPlusAtk);
        // Init has drawn the gauge full, so a worn bat is corrected at once without animation.
        // With 40 of 100, Init gets 100 and this call sets 40.
        if (maxHp != Side().hp)
            uiController->SetBatHpGauge(static_cast<float>(Side().hp), 0, 0, false);
        // A gauge filled on an earlier stage of the run is still full, so its effect is started
        // again after Init.
        if (Run() && Side().isSpMax) uiController->ShowSpGaugeFullAnimation();
    }
    playBallId_ = uiController->EndPlayBallAnimationEvent.Add(this, [this] { OnPlayBall(); });
    uiController->ShowPlayBall();
    const int shown = Run() ? currentRevengeStage : StageNum();
    // A stage beyond the list plays the last track: with 11 tracks, stage 12 gives 11 and reads
    // position 10. StartSingle must have filled the list before.
    const int stage = std::clamp(shown, 1, static_cast<int>(bgmStageList.size()));
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayBGM(*bgmStageList[stage - 1], 2);
}
void GameController::OnPlayBall() {
    // PlayBall adds this handler at each stage of a run; without the removal it would run several
    // times from the second stage on.
    uiController->EndPlayBallAnimationEvent.Remove(playBallId_);
    pitcherManager->Idle();
    for (BatSide& side : Sides()) side.batter->Wait();
    // From here the pitching and judging cycle takes over, with pitcher and batters already in
    // their waiting poses.
    StartStatusJudge();
}
}  // namespace game
