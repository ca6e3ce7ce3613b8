/*
 * Sets up a match and runs its frame-by-frame input and pausing. Configure reads object names,
 * Awake finds the objects and their components, and Start launches a routine that waits for
 * tables, sounds and saved state before it chooses the MatchMode and starts it. From then on the
 * mode answers which stage, difficulty and bat are in play. Update sends taps to the tutorial and
 * the bats, and the back key to the pause logic. Pausing works through the global time scale, so
 * the ways out of a pause have to set it back to 1.
 */
#include "match/game_controller.h"

#include <algorithm>

#include "audio/sound_data.h"
#include "audio/sound_manager.h"
#include "match/background_controller.h"
#include "match/batter_manager.h"
#include "match/damage_num_manager.h"
#include "match/enemy_ball_manager.h"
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

namespace {
// Pairs of a settings key and the object name used when the settings give none. A key that is not
// listed, such as "FirstAnimation", is itself taken as the object name by Named.
const std::pair<const char*, const char*> kNames[] = {
    {"pitcherManagerObj", "PitcherManager"},
    {"batterManagerObj", "BatterManager"},
    {"enemyBallManagerObj", "EnemyBallManager"},
    {"hitBallManagerObj", "HitBallManager"},
    {"ufoManagerObj", "UfoManager"},
    {"bgObj", "Bg"},
    {"damageNumManagerObj", "DamageNumManager"},
    {"UiCanvas", "UiCanvas"},
    {"BatSelectUi", "BatSelectUi"},
    {"BatSelectParallelUi", "BatSelectParallelUi"},
    {"UiWindow", "UiWindow"},
    {"UiTutorialCanvas", "UiTutorialCanvas"},
    {"UiTutorialParallelCanvas", "UiTutorialParallelCanvas"},
    {"UiCanvasMovieFrame", "UiCanvasMovieFrame"},
    {"modeNotice", "ModeNotice"},
};

// Index into a list that comes from saved state; out of range gives `def`.
int At(const std::vector<int>& list, int index, int def) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : def;
}

// Passes null through, so an object that Named could not find yields a null component and not a
// crash in Awake.
template <class T>
T* On(sb::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void GameController::Configure(const sb::Settings& s) {
    for (auto [key, def] : kNames) names_.emplace_back(key, s.String(key, def));
    strikeExplosionTemplate = s.String("strikeExplosionTemplate", strikeExplosionTemplate);
    winViewTemplate = s.String("winViewTemplate", winViewTemplate);
    loseViewTemplate = s.String("loseViewTemplate", loseViewTemplate);
}

sb::GameObject* GameController::Named(const std::string& key) const {
    // The key itself is the fallback name; a configured name replaces it when there is one.
    std::string n = key;
    for (const auto& [k, v] : names_)
        if (k == key) n = v;
    // Without a prior Configure the list is empty, and the defaults are taken straight from the
    // table.
    if (names_.empty())
        for (auto [k, def] : kNames)
            if (key == k) n = def;
    sb::GameObject* o = nullptr;
    if (sb::Scene* sc = gameObject()->scene()) o = sc->FindDeep(n);
    if (!o) sb::log::Error("[GameController] the scene has no object '" + n + "'");
    return o;
}

BatData GameController::OwnedBat(const GameData& d, int bat) {
    // Bats are numbered from 1 and the saved lists from 0, so bat 3 reads index 2. A bat missing
    // from a list, or bat 0 with its index of -1, gets the value 1 and both evolution flags false.
    // A flag is set when its saved value is exactly 2.
    BatData b;
    b.SetBatData(bat, At(d.batList, bat - 1, 1), At(d.batEvolutionList, bat - 1, 0) == 2,
                 At(d.batEvolutionList2, bat - 1, 0) == 2);
    return b;
}

void GameController::Awake() {
    GameManager::UseSavedLanguageUntilLoaded();
    sb::GameObject* pitcherManagerObj = Named("pitcherManagerObj");
    sb::GameObject* batterObj = Named("batterManagerObj");
    sb::GameObject* ballsObj = Named("enemyBallManagerObj");
    sb::GameObject* hitBallsObj = Named("hitBallManagerObj");
    sb::GameObject* ufoManagerObj = Named("ufoManagerObj");
    sb::GameObject* bgObj = Named("bgObj");
    sb::GameObject* damageNumManagerObj = Named("damageNumManagerObj");
    sb::GameObject* UiCanvas = Named("UiCanvas");
    BatSelectUi = Named("BatSelectUi");
    BatSelectParallelUi = Named("BatSelectParallelUi");
    sb::GameObject* UiWindow = Named("UiWindow");
    sb::GameObject* UiTutorialCanvas = Named("UiTutorialCanvas");
    sb::GameObject* UiTutorialParallelCanvas = Named("UiTutorialParallelCanvas");
    UiCanvasMovieFrame = Named("UiCanvasMovieFrame");
    FirstAnimation = Named("FirstAnimation");
    FirstAnimation2 = Named("FirstAnimation2");

    // Named may return null, and On carries that on, so the pointers below are set only where both
    // the object and its component exist. The batter, balls and hit balls go into the current
    // side.
    pitcherManager = On<PitcherManager>(pitcherManagerObj);
    Side().batter = On<BatterManager>(batterObj);
    ufoManager = On<UfoManager>(ufoManagerObj);
    Side().balls = On<EnemyBallManager>(ballsObj);
    bgController = On<BackgroundController>(bgObj);
    Side().hitBalls = On<HitBallManager>(hitBallsObj);
    damageNumManager = On<DamageNumManager>(damageNumManagerObj);
    uiController = On<UiController>(UiCanvas);
    batSelectController = On<BatSelectController>(BatSelectUi);
    windowController = On<UiGameWindowController>(UiWindow);
    tutorialController = On<UiTutorialController>(UiTutorialCanvas);
    tutorialParallel = On<UiTutorialParallel>(UiTutorialParallelCanvas);
    // The tutorial controllers are not part of this test, so a missing one is not reported here
    // and code using them has to allow for null.
    if (!pitcherManager || !Side().batter || !ufoManager || !Side().balls || !bgController ||
        !Side().hitBalls || !damageNumManager || !uiController || !batSelectController ||
        !windowController)
        sb::log::Error("[GameController] an object of the match lacks its component");

    // These objects start hidden and wait for the part of the match that shows them.
    if (BatSelectParallelUi) BatSelectParallelUi->SetActive(false);
    if (UiCanvasMovieFrame) UiCanvasMovieFrame->SetActive(false);
    if (FirstAnimation) FirstAnimation->SetActive(false);
    if (FirstAnimation2) FirstAnimation2->SetActive(false);
    if (sb::GameObject* notice = Named("modeNotice")) notice->SetActive(false);
}

void GameController::Start() {
    StartRoutine(WaitForGameState());
}

// Started straight from the match scene, the scene's own managers load the tables and the saved
// state here as the title would; from the title they are ready at once.
sb::Routine GameController::WaitForGameState() {
    // The managers are looked up again on each check because they may not exist yet when the scene
    // starts. Tables, music and effects must all be loaded before the state is used.
    co_await sb::WaitUntil{[] {
        GameManager* gm = sb::FindObjectOfType<GameManager>();
        SoundManager* sm = sb::FindObjectOfType<SoundManager>();
        return gm && sm && gm->IsAllMasterDataLoaded() && sm->isLoadedBgm && sm->isLoadedSe;
    }};
    GameManager* gm = GameManager::Instance();
    // Saved state that is already present is kept; loading it again would replace what the earlier
    // scene left in memory.
    if (!gm->gameData) {
        gm->SaveDataLoad();
        if (SoundManager* sm = SoundManager::Instance(); sm && gm->gameData) {
            // A saved 0 is passed as true and any other value as false, for music and effects
            // alike.
            sm->ChangeBgmVolume(gm->gameData->bgm == 0);
            sm->ChangeSeVolume(gm->gameData->se == 0);
        }
    }
    gm->numBackHomeMode = 0;
    // The mode depends on the saved state and on whether either first match is still open, so it
    // can be chosen only after the loading above.
    mode_ =
        MatchMode::Choose(*this, *gm->gameData, gm->FirstPlay() == 0, gm->FirstPlayParallel() == 0);
    mode_->Start();
}

void GameController::OnDestroy() {
    // A scene left while paused must not leave the next one frozen.
    if (isPause) sb::Time::SetTimeScale(1);
}

// This and the next two getters read mode_ without a test, so they may be called only once
// WaitForGameState has chosen the mode.
int GameController::StageNum() const {
    return mode_->Stage();
}

int GameController::Difficulty() const {
    return mode_->Difficulty();
}

int GameController::BatNum() const {
    return mode_->Bat();
}

// Comes from the saved state and not from the mode, so gameData must be loaded.
int GameController::BatterPos() const {
    return GameManager::Instance()->gameData->lastPos;
}

void GameController::ShowPauseButton() {
    // The flag follows the button, so the back key can open the pause window during play only
    // while the button is offered.
    canPause_ = true;
    uiController->ShowPauseButton();
}

void GameController::HidePauseButton() {
    canPause_ = false;
    uiController->HidePauseButton();
}

void GameController::Update() {
    // Swings and tutorial taps are ignored during a pause, so a tap on the pause window does not
    // also swing a bat.
    if (!isPause) {
        // A tap that closes a tutorial is polled as a swing in the same frame too.
        PollTutorial();
        if (!Parallel()) {
            Batting();
        } else if (sb::Input::GetMouseButtonDown(0)) {
            // One press never swings both bats: the left is polled before the right swings.
            BattingParallelL();
            BattingParallelR();
        }
    }
    // Polled outside the pause test, because the same key also closes the pause window.
    if (sb::Input::GetBackKeyDown()) BackKey();
}

void GameController::BackKey() {
    // The pause window's home button is the only way out of a paid selection. The result panels
    // keep ignoring the key: leaving there would skip saving the coin bonus.
    if (leaving_ || ended_ || !(canPause_ || selecting_)) return;
    if (!isPause) {
        Pause();
        return;
    }
    // If closing the window already led to Resume through its event, the call below finds isPause
    // false and changes nothing more.
    windowController->CloseWindowPause();
    Resume();
}

void GameController::Pause() {
    // A tutorial freeze waits for its tap; a pause over it would restart time when closed.
    if (isPause || leaving_ || numTutorial != 0 || numTutorialParallel != 0) return;
    sb::Time::SetTimeScale(0);
    isPause = true;
    // Listeners are added at each pause and cleared by Resume and BackHome; otherwise they would
    // pile up and one press would run them several times.
    windowController->EventOnClosePause.Add(this, [this] { Resume(); });
    windowController->EventOnHomePause.Add(this, [this] { BackHome(); });
    windowController->OpenWindowPause();
    sb::trace::Emit("match_pause", {{"paused", true}});
}

void GameController::Resume() {
    // Cleared even when the match is not paused, so no listener outlives its window.
    windowController->EventOnClosePause.Clear();
    windowController->EventOnHomePause.Clear();
    if (!isPause) return;
    isPause = false;
    uiController->Resume();
    sb::Time::SetTimeScale(1);
    sb::trace::Emit("match_pause", {{"paused", false}});
}

void GameController::BackHome() {
    windowController->EventOnClosePause.Clear();
    windowController->EventOnHomePause.Clear();
    // Time has to run again before the transition starts, or anything in it that follows scaled
    // time would stand still.
    sb::Time::SetTimeScale(1);
    // From here on the back key and Pause do nothing. isPause stays true, so Update polls no more
    // swings while the scene is being left.
    leaving_ = true;
    // The transition belongs to the selection screen of the current mode; without a parallel one,
    // the normal screen performs it.
    if (Parallel() && batSelectParallel)
        batSelectParallel->BackHomeTransition();
    else
        batSelectController->BackHomeTransition();
}

}  // namespace game
