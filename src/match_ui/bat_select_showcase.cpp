/*
 * Opens a bat selection on prepared data and answers its events. Start leaves one of the two
 * selection objects active and launches Open, which waits for the game record, overwrites parts of
 * it, binds the listeners and only then initialises the screen. Picks go back into the record
 * through GameManager's setters. Run mode opens through OpenRun, which is called a second time
 * once the extra hit points are taken, so the hit points and offer flags live in fields.
 */
#include "match_ui/bat_select_showcase.h"

#include "match_ui/bat_select_controller.h"
#include "match_ui/bat_select_parallel.h"
#include "match_ui/window_showcase.h"
#include "platform/core/trace.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"

namespace game {

namespace {

// The cast drops the fraction, so 2.9 in the settings becomes 2.
std::vector<int> Ints(const sb::Settings& s, const char* key) {
    std::vector<int> out;
    for (float f : s.Floats(key)) out.push_back(static_cast<int>(f));
    return out;
}

template <class T>
T* On(const sb::Weak<sb::GameObject>& w) {
    // The object may be gone or unset by the time it is asked for; callers get null then and have
    // to check.
    sb::GameObject* o = w.get();
    return o ? o->GetComponent<T>() : nullptr;
}

// A negative value stands for "no value", so a pick below 0 would be traced without its number,
// while 0 is written.
void Trace(const char* action, int value = -1) {
    if (value < 0)
        sb::trace::Emit("bat_select", {{"action", action}});
    else
        sb::trace::Emit("bat_select", {{"action", action}, {"value", value}});
}

}  // namespace

void BatSelectShowcase::Configure(const sb::Settings& s) {
    selection_ = s.Object("selection");
    if (s.Has("parallel")) parallel_ = s.Object("parallel");
    // The current field is the fallback here and for the numbers and flags below, so a missing key
    // keeps the default from the class.
    mode_ = s.String("mode", mode_);
    batList_ = Ints(s, "batList");
    evo_ = Ints(s, "evo");
    evo2_ = Ints(s, "evo2");
    hp_ = Ints(s, "hp");
    maxHp_ = Ints(s, "maxHp");
    lastBat_ = s.Int("lastBat", lastBat_);
    lastPos_ = s.Int("lastPos", lastPos_);
    lastBatR_ = s.Int("lastBatR", lastBatR_);
    lastBatL_ = s.Int("lastBatL", lastBatL_);
    plusHp_ = s.Bool("plusHp", plusHp_);
    plusAtk_ = s.Bool("plusAtk", plusAtk_);
}

BatSelectController* BatSelectShowcase::Selection() const {
    return On<BatSelectController>(selection_);
}
BatSelectParallel* BatSelectShowcase::Parallel() const {
    return On<BatSelectParallel>(parallel_);
}

void BatSelectShowcase::Start() {
    // The parallel mode shows its own selection instead of the single-bat one.
    if (mode_ == "parallel") {
        if (BatSelectController* s = Selection()) s->gameObject()->SetActive(false);
    } else if (BatSelectParallel* p = Parallel()) {
        p->gameObject()->SetActive(false);
    }
    StartRoutine(Open());
}

sb::Routine BatSelectShowcase::Open() {
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    // As the title scene leaves it: tables and sounds loaded, saved state read.
    co_await sb::WaitUntil{[gm] { return WindowShowcase::GameRecordReady(gm); }};
    GameData& gd = *gm->gameData;
    // An empty list leaves the record's own in place. The last picks below are written in any
    // case, with the class defaults when the settings name none.
    if (!batList_.empty()) gd.batList = batList_;
    if (!evo_.empty()) gd.batEvolutionList = evo_;
    if (!evo2_.empty()) gd.batEvolutionList2 = evo2_;
    gd.lastBat = lastBat_;
    gd.lastPos = lastPos_;
    gd.parallelLastBatR = lastBatR_;
    gd.parallelLastBatL = lastBatL_;

    if (mode_ == "parallel") {
        BatSelectParallel* p = Parallel();
        if (!p) co_return;
        p->batSelectEvent.Add(this, [this, gm, p] {
            // Both sides are stored on every event, even if only one of them changed.
            gm->SetGameDataParallelLastBatR(p->selectBatNumR);
            gm->SetGameDataParallelLastBatL(p->selectBatNumL);
            Trace("select_r", p->selectBatNumR);
            Trace("select_l", p->selectBatNumL);
        });
        p->EventOnAdPlusHp.Add(this, [p] {
            p->EventOnAdPlusHp.Clear();
            Trace("plus_hp");
        });
        p->EventOnAdPlusAtk.Add(this, [p] {
            p->EventOnAdPlusAtk.Clear();
            Trace("plus_atk");
        });
        p->playBallEvent.Add(this, [p] {
            p->playBallEvent.Clear();
            // Picks stop being stored once play has been chosen.
            p->batSelectEvent.Clear();
            Trace("play");
        });
        p->InitNormalMode(gd.batList, gd.batEvolutionList, gd.batEvolutionList2,
                          gd.parallelLastBatR, gd.parallelLastBatL, true);
        co_return;
    }

    BatSelectController* s = Selection();
    if (!s) co_return;
    s->batSelectEvent.Add(this, [gm, s] {
        gm->SetGameDataLastBat(s->selectBatNum);
        // The mark follows the record, not the tap: if the setter stored something else, that is
        // what shows as selected.
        s->SetSelectBat(gm->gameData->lastBat);
        Trace("select", s->selectBatNum);
    });
    s->batterSelectEvent.Add(this, [gm, s] {
        gm->SetGameDataLastPos(s->selectBatterPosNum);
        s->SetSelectBatter(gm->gameData->lastPos);
        Trace("batter", s->selectBatterPosNum);
    });
    s->EventOnAdPlusAtk.Add(this, [this, s] {
        s->EventOnAdPlusAtk.Clear();
        // Only OpenRun reads this flag, so taking the offer redraws nothing by itself; a later
        // OpenRun passes it on.
        plusAtk_ = true;
        Trace("plus_atk");
    });
    s->playBallEvent.Add(this, [] { Trace("play"); });
    if (mode_ == "run") {
        s->EventOnAdPlusHp.Add(this, [this, s] {
            s->EventOnAdPlusHp.Clear();
            plusHp_ = true;
            // The run's bats get their extra hit points at once; the tiles redraw in place.
            for (std::size_t i = 0; i < maxHp_.size(); ++i) {
                // A tenth of the maximum, rounded up: 95 gives 104 / 10 = 10, and 90 gives 99 / 10
                // = 9.
                const int extra = (maxHp_[i] + 9) / 10;
                maxHp_[i] += extra;
                // A bat at 0 stays at 0, and only its maximum grows. One at 40 of 95 goes to 50 of
                // 105.
                if (i < hp_.size() && hp_[i] > 0) hp_[i] += extra;
            }
            Trace("plus_hp");
            OpenRun(false, false, true, true);
        });
        OpenRun(true, true, false, true);
    } else {
        s->EventOnAdPlusHp.Add(this, [this, s] {
            s->EventOnAdPlusHp.Clear();
            plusHp_ = true;
            Trace("plus_hp");
        });
        s->InitNormalMode(gd.batList, gd.batEvolutionList, gd.batEvolutionList2, gd.lastBat,
                          gd.lastPos);
    }
}

void BatSelectShowcase::OpenRun(bool slide, bool transition, bool reset, bool bgm) {
    GameManager* gm = GameManager::Instance();
    BatSelectController* s = Selection();
    // Checked again because the second call comes from an event, long after Open made its own
    // checks. The record is read anew too, so picks made since the first opening are kept.
    if (!gm || !gm->gameData || !s) return;
    const GameData& gd = *gm->gameData;
    s->InitRevengeMode(gd.batList, gd.batEvolutionList, gd.batEvolutionList2, hp_, maxHp_,
                       gd.lastBat, gd.lastPos, plusHp_, plusAtk_, slide, transition, reset, bgm);
}

}  // namespace game
