/*
 * Copies numbers typed into the gym tab's entries into the loaded game record. Configure finds the
 * entries, Start subscribes one handler to each entry's EventOnInput, and a handler then reads
 * numInput, limits it and passes it to the matching setter of the game manager. Without a loaded
 * record or the entry, a handler does nothing.
 */
#include "devmenu/cm_unit_gym.h"

#include <algorithm>
#include <string>

#include "devmenu/cm_unit_input.h"
#include "devmenu/dev_menu_record.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/settings.h"
#include "state/game_manager.h"

namespace game {
namespace {

// A missing object and an object without the component both end in the same log and a null result,
// so one bad path disables one entry and leaves the others working.
CMUnitInput* Entry(const sb::Settings& s, const char* key) {
    sb::GameObject* o = s.Object(key);
    CMUnitInput* u = o ? o->GetComponent<CMUnitInput>() : nullptr;
    if (!u) sb::log::Error(std::string("[CMUnitGym] no entry '") + key + "'");
    return u;
}

}  // namespace

void CMUnitGym::Configure(const sb::Settings& s) {
    unitSweat_ = Entry(s, "unitSweat");
    unitHp_ = Entry(s, "unitHp");
    unitAtk_ = Entry(s, "unitAtk");
    unitTime_ = Entry(s, "unitTime");
    unitGym_ = Entry(s, "unitGym");
}

void CMUnitGym::Start() {
    // Skips entries that Configure could not find. The member pointer is captured by value because
    // bind's parameters are gone by the time the event fires.
    auto bind = [this](CMUnitInput* u, void (CMUnitGym::*fn)()) {
        if (u) u->EventOnInput.Add(this, [this, fn] { (this->*fn)(); });
    };
    bind(unitSweat_, &CMUnitGym::OnSweat);
    bind(unitHp_, &CMUnitGym::OnHp);
    bind(unitAtk_, &CMUnitGym::OnAtk);
    bind(unitTime_, &CMUnitGym::OnTime);
    bind(unitGym_, &CMUnitGym::OnGym);
}

// Dereferences `unit`, so callers test it first, and std::clamp needs floor <= cap. A sweat entry
// of 12000000 is stored as 9999999 and -5 as 0.
int CMUnitGym::Capped(const CMUnitInput* unit, int cap, int floor) {
    return std::clamp(unit->numInput, floor, cap);
}

void CMUnitGym::OnSweat() {
    if (GameManager* gm = DevMenuRecord::Manager(); gm && gm->gameData && unitSweat_)
        gm->SetGameDataSweatDirect(Capped(unitSweat_, kSweatMax));
}

void CMUnitGym::OnHp() {
    if (GameManager* gm = DevMenuRecord::Manager(); gm && gm->gameData && unitHp_)
        gm->SetGameDataGymLvHp(Capped(unitHp_, kLevelMax));
}

void CMUnitGym::OnAtk() {
    if (GameManager* gm = DevMenuRecord::Manager(); gm && gm->gameData && unitAtk_)
        gm->SetGameDataGymLvAtk(Capped(unitAtk_, kLevelMax));
}

void CMUnitGym::OnTime() {
    if (GameManager* gm = DevMenuRecord::Manager(); gm && gm->gameData && unitTime_)
        gm->SetGameDataGymLvTime(Capped(unitTime_, kLevelMax));
}

// Passes a floor of 1 where the other handlers use the default 0, so typing 0 stores gym level 1.
void CMUnitGym::OnGym() {
    if (GameManager* gm = DevMenuRecord::Manager(); gm && gm->gameData && unitGym_)
        gm->SetGameDataGymLvGym(Capped(unitGym_, kLevelMax, 1));
}

}  // namespace game
