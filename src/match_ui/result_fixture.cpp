/*
 * Plays a single match result from settings instead of from a real match. Start launches a routine
 * that waits for the master data and sounds, prepares the saved data the result screens read,
 * pauses for the set delay and then calls ShowResult. That method packs the configured counters
 * into the score structure of the chosen mode and calls the matching method of UiController.
 */
#include "match_ui/result_fixture.h"

#include "audio/sound_manager.h"
#include "match_ui/ui_controller.h"
#include "platform/core/log.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "state/game_manager.h"

namespace game {

namespace {
std::vector<int> Ints(const sb::Settings& s, const char* key) {
    std::vector<int> out;
    // The cast drops the fraction, so 2.9 becomes 2.
    for (float f : s.Floats(key)) out.push_back(static_cast<int>(f));
    return out;
}
int At(const std::vector<int>& v, size_t i) {
    // Entries left out of a settings list count as 0, so a short list is allowed.
    return i < v.size() ? v[i] : 0;
}
}  // namespace

void ResultFixture::Configure(const sb::Settings& s) {
    ui_ = s.Object("ui");
    mode_ = s.String("mode", mode_);
    codes_ = s.Strings("codes");
    before_ = Ints(s, "before");
    after_ = Ints(s, "after");
    counts_ = Ints(s, "counts");
    coins_ = s.Int("coins", coins_);
    maxCombo_ = s.Int("maxCombo", maxCombo_);
    ufoDamage_ = s.Int("ufoDamage", ufoDamage_);
    batDamage_ = s.Int("batDamage", batDamage_);
    score_ = s.Int("score", score_);
    lastPos_ = s.Int("lastPos", lastPos_);
    pitches_ = s.Int("pitches", pitches_);
    win_ = s.Bool("win", win_);
    newBest_ = s.Bool("newBest", newBest_);
    gymOpen_ = s.Bool("gymOpen", gymOpen_);
    delay_ = s.Float("delay", delay_);
}

void ResultFixture::Start() {
    StartRoutine(Play());
}

sb::Routine ResultFixture::Play() {
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    // The sound manager is looked up again at each check. When there is none, only the master data
    // is waited for.
    co_await sb::WaitUntil{[gm] {
        SoundManager* sm = sb::World::FindObjectOfType<SoundManager>();
        return gm->IsAllMasterDataLoaded() && (!sm || sm->isLoadedSe);
    }};
    // The lines below read gameData, so it is loaded here if nothing has done so yet; data already
    // in memory is kept.
    if (!gm->gameData) gm->SaveDataLoad();
    // As the title would have done: labels and text images in the saved language.
    sb::SetLanguage(gm->gameData->language);
    gm->gameData->lastPos = lastPos_;
    // The size test guards index 3, and only the value 9 is replaced; a stage with any other value
    // keeps its state.
    if (gymOpen_ && gm->gameData->stageList.size() > 3 && gm->gameData->stageList[3] == 9)
        gm->gameData->stageList[3] = 0;
    gm->numBall_forAdInterstitial = pitches_;
    // The match has saved its coins before it hands the result over.
    gm->SetGameDataCoinNum(true, coins_);
    co_await sb::WaitForSeconds{delay_};
    ShowResult();
}

void ResultFixture::ShowResult() {
    // The reference is weak, so the object is looked up now, after the waits, and may be gone.
    sb::GameObject* o = ui_.get();
    UiController* ui = o ? o->GetComponent<UiController>() : nullptr;
    if (!ui) {
        sb::log::Error("[ResultFixture] no UiController to show the result on");
        return;
    }
    RevengeScoreData run;
    // The position in the list decides the field: counts of [10, 1, 4] give AllBall 10, Special 1,
    // Perfect 4 and 0 for the rest.
    run.AllBall = At(counts_, 0);
    run.Special = At(counts_, 1);
    run.Perfect = At(counts_, 2);
    run.Great = At(counts_, 3);
    run.Good = At(counts_, 4);
    run.Bad = At(counts_, 5);
    run.MaxCombo = maxCombo_;
    run.UfoDamage = ufoDamage_;
    run.BatDamage = batDamage_;
    run.Score = score_;
    run.Coin = coins_;
    if (mode_ == "challenge") {
        // The match controller plays the result background, then asks for the score panel.
        ui->EventShowRevengeModeScoreBG.Add(this, [ui, this] { ui->ShowScoreRevenge(newBest_); });
        // Called only after the listener is added, so the background event cannot be missed
        // however early it is raised.
        ui->ShowResultRevenge(before_, after_, run, win_);
    } else if (mode_ == "revenge3") {
        ui->ShowResultRevenge3(before_, after_, run, win_);
    } else if (mode_ == "parallel") {
        ParallelScoreData p;
        // The order here must match the order of the ten counters in the settings; swapping two
        // pointers would swap their numbers on screen.
        int* fields[10] = {&p.SR,  &p.SL,  &p.PR,  &p.PL, &p.G1R,
                           &p.G1L, &p.G2R, &p.G2L, &p.BR, &p.BL};
        for (size_t i = 0; i < 10; ++i) *fields[i] = At(counts_, i);
        p.Coin = coins_;
        ui->EventShowParallelModeScoreBG.Add(this, [ui] { ui->ShowScoreParallel(); });
        ui->ShowResultParallel(before_, after_, p, win_);
    } else {
        // Any unrecognised mode also ends up here.
        ui->ShowResultNormal(before_, after_, codes_, coins_);
    }
}

}  // namespace game
