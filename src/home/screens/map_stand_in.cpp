/*
 * Connects the map's UI to the game record. Start calls OpenMap, which subscribes to the UI's
 * events, starts the music, draws the map and, where the next stage is due, plays its unlock. Each
 * later choice follows one path: the UI's number is written to the record, then the views are
 * refreshed from the record. In these choices isParallel is tested before isRevenge3, so the
 * parallel world wins if both are 1.
 */
#include "home/screens/map_stand_in.h"

#include "audio/sound_manager.h"
#include "home/screens/map_bg_controller.h"
#include "home/screens/map_ui_controller.h"
#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "state/game_manager.h"

namespace game {

namespace {
// A manager without a record counts as none, so callers may dereference gameData once this returns
// non-null.
GameManager* Manager() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->gameData ? gm : nullptr;
}
}  // namespace

void MapStandIn::Configure(const sb::Settings& s) {
    mapUi = s.Ref<MapUiController>("map");
    bg = s.Ref<MapBgController>("bg");
    staminaGauge = s.Ref<StaminaGaugeController>("staminaGauge");
    staminaCount = s.Ref<StaminaCountController>("staminaCount");
}

void MapStandIn::Start() {
    if (!mapUi) sb::log::Error("[MapStandIn] no map hub");
    if (!Manager()) {
        sb::log::Warn("[MapStandIn] no game record: the map stays empty");
        return;
    }
    OpenMap();
}

// Runs at the start and again on each change of world, hence the clearing first: otherwise every
// handler would be added twice.
void MapStandIn::OpenMap() {
    GameManager* gm = Manager();
    if (!gm || !mapUi) return;
    GameData& g = *gm->gameData;
    mapUi->stageSellectEvent.Clear();
    mapUi->difficultySellectEvent.Clear();
    mapUi->playBallEvent.Clear();
    mapUi->playAdEvent.Clear();
    mapUi->EventOnParallel.Clear();
    mapUi->EventOnDailyReward.Clear();
    mapUi->stageSellectEvent.Add(this, [this] { OnStageSelect(); });
    mapUi->difficultySellectEvent.Add(this, [this] { OnDifficultySelect(); });
    mapUi->playBallEvent.Add(this, [this] { OnPlayBall(); });
    // No advertisement stands behind the bubble yet: it is never ready.
    mapUi->playAdEvent.Add(this, [this] { mapUi->ShowAdNotReadyYet(); });
    mapUi->EventOnParallel.Add(this, [this] { OnParallel(); });
    mapUi->EventOnDailyReward.Add(this, [this] {
        if (GameManager* m = Manager()) mapUi->ResetButtonDailyReward(*m->gameData);
    });
    mapUi->EventOnShowAnimation.Clear();
    SoundManager* sm = SoundManager::Instance();
    if (g.isParallel == 1) {
        if (sm) sm->PlayBGM(SoundData::BGM_MAP_PARALLEL, 2);
        mapUi->initParallel(g);
        if (bg) bg->SetBg(g.parallelLastStage, true);
        const int p = g.parallelLastStage;
        // Entry p - 1 is stage p and entry p the one after it. With p = 3, entry 2 at 1 and entry
        // 3 at 9 (locked) make stage 4 due. Stage 10 has no successor, so p ends at 9.
        if (p >= 1 && p <= 9 && p < static_cast<int>(g.parallelStageList.size()) &&
            g.parallelStageList[p - 1] == 1 && g.parallelStageList[p] == 9) {
            // The map was drawn before this changes the record, so the node still looks locked
            // when its clip begins.
            gm->SetGameDataStageOpenParallel();
            mapUi->ShowOpenAnimationParallel(g);
        }
        return;
    }
    if (sm) sm->PlayBGM(SoundData::BGM_MAP, 2);
    const auto& l = g.stageList;
    // Entry 10 is the challenge stage and entry 11 the parallel gate; the size check covers both.
    if (l.size() >= 12 && l[10] != 9 && l[11] == 9) {
        // The gate opened after the challenge stage: show its unlock now.
        gm->SetGameDataLastStage(11);
        mapUi->init(g);
        if (bg) bg->SetBg(g.lastStage, false);
        gm->SetGameDataStageOpen();
        mapUi->ShowOpenAnimation(g);
        return;
    }
    mapUi->init(g);
    if (bg) bg->SetBg(g.lastStage, false);
    const int s = g.lastStage;
    // s may be 10 here, which makes the challenge stage in entry 10 due. Nothing unlocks while a
    // revenge stage is the current choice.
    if (g.isRevenge3 != 1 && s >= 1 && s <= 10 && s < static_cast<int>(l.size()) && l[s - 1] == 1 &&
        l[s] == 9) {
        gm->SetGameDataStageOpen();
        gm->SetGameDataStageRevenge3Open();
        mapUi->ShowOpenAnimation(g);
    }
}

void MapStandIn::OnStageSelect() {
    GameManager* gm = Manager();
    if (!gm || !mapUi) return;
    GameData& g = *gm->gameData;
    if (g.isParallel == 1) {
        gm->SetGameDataLastStageParallel(mapUi->selectedStageNum);
        if (bg) bg->SetBg(g.parallelLastStage, true);
        mapUi->SetSelectStageParallel(g);
    } else if (g.isRevenge3 == 1) {
        gm->SetGameDataLastStageRevenge3(mapUi->selectedStageNum);
        // The revenge stages have no background number of their own here; the last normal stage's
        // is kept.
        if (bg) bg->SetBg(g.lastStage, false);
        mapUi->SetSelectStageRevenge3(g);
    } else {
        gm->SetGameDataLastStage(mapUi->selectedStageNum);
        if (bg) bg->SetBg(g.lastStage, false);
        mapUi->SetSelectStage(g);
    }
}

void MapStandIn::OnDifficultySelect() {
    GameManager* gm = Manager();
    if (!gm || !mapUi) return;
    GameData& g = *gm->gameData;
    if (g.isParallel == 1) {
        gm->SetGameDataLastDifficultyParallel(mapUi->selectedDifficultyNum);
        mapUi->SetSelectDifficultyParallel(g);
    } else if (g.isRevenge3 == 1) {
        gm->SetGameDataLastDifficultyRevenge3(mapUi->selectedDifficultyNum);
        mapUi->SetSelectDifficultyRevenge3(g);
    } else {
        gm->SetGameDataLastDifficulty(mapUi->selectedDifficultyNum);
        mapUi->SetSelectDifficulty(g);
    }
}

void MapStandIn::OnParallel() {
    GameManager* gm = Manager();
    if (!gm) return;
    // Any value other than 1 counts as the normal world and switches to 1. OpenMap then rebuilds
    // the map for the new world.
    gm->SetGameDataIsParallel(gm->gameData->isParallel == 1 ? 0 : 1);
    OpenMap();
}

void MapStandIn::OnPlayBall() {
    // A second tap while the match loads must not start another load.
    if (playing_) return;
    playing_ = true;
    if (mapUi) mapUi->SetIsDisable(true);
    StartRoutine(LoadMatch());
}

// Loads the match scene while the map stays up for at least kMatchHold seconds. The local shared
// pointer keeps the load alive across the wait.
sb::Routine MapStandIn::LoadMatch() {
    std::shared_ptr<sb::SceneLoad> load = sb::World::LoadSceneAsync("GameScene");
    // Set before the first wait, so a scene that loads quickly cannot replace the map early.
    if (load) load->allowSceneActivation = false;
    co_await sb::WaitForSeconds{kMatchHold};
    if (load) load->allowSceneActivation = true;
}

void MapStandIn::Update() {
    GameManager* gm = Manager();
    if (!gm) return;
    const GameData& g = *gm->gameData;
    if (staminaGauge) staminaGauge->SetStamina(g.stamina, g.staminaMax);
    if (staminaCount) {
        // The countdown shows only while stamina is below its maximum; when full, the object is
        // hidden and its count left alone.
        const bool recovering = g.stamina < g.staminaMax;
        staminaCount->gameObject()->SetActive(recovering);
        if (recovering) staminaCount->SetCount(g.staminaRestTime);
    }
}

}  // namespace game
