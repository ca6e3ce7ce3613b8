/*
 * Connects an erase button and two number entries to the saved game. Configure finds the
 * components, Start hooks their events, and each entry's handler limits numInput before handing it
 * to GameManager. Erasing goes straight to the preferences store and then raises an event for
 * others to react to.
 */
#include "devmenu/cm_unit_data.h"

#include <algorithm>

#include "devmenu/cm_unit_input.h"
#include "devmenu/dev_menu_record.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"

namespace game {
namespace {

template <class T>
T* ComponentOf(sb::GameObject* o, const char* what) {
    // A missing object and a missing component end alike, with a log entry and null. Start skips
    // null components, so the rest of the tab keeps working.
    T* t = o ? o->GetComponent<T>() : nullptr;
    if (!t) sb::log::Error(std::string("[CMUnitData] no ") + what);
    return t;
}

}  // namespace

void CMUnitData::Configure(const sb::Settings& s) {
    buttonDataDelete_ = ComponentOf<sb::Button>(s.Object("buttonDataDelete"), "erase button");
    unitCoin_ = ComponentOf<CMUnitInput>(s.Object("unitCoin"), "coin entry");
    unitStamina_ = ComponentOf<CMUnitInput>(s.Object("unitStamina"), "stamina entry");
}

void CMUnitData::Start() {
    if (buttonDataDelete_) {
        buttonDataDelete_->onClick.Clear();
        buttonDataDelete_->onClick.Add(this, [this] { OnDelete(); });
    }
    if (unitCoin_) unitCoin_->EventOnInput.Add(this, [this] { OnCoin(); });
    if (unitStamina_) unitStamina_->EventOnInput.Add(this, [this] { OnStamina(); });
}

void CMUnitData::OnDelete() {
    sb::Prefs::DeleteAll();
    // Raised after the deletion, so listeners run when the stored preferences are already gone.
    EventOnDataDelete.Invoke();
}

void CMUnitData::OnCoin() {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData || !unitCoin_) return;
    // A negative entry would leave coins the rest of the game never expects.
    const int n = std::clamp(unitCoin_->numInput, 0, kCoinMax);
    // With the limits applied, 123456789 is saved as 99999999 and -5 as 0.
    gm->SetSaved(&GameData::coin, n);
}

void CMUnitData::OnStamina() {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData || !unitStamina_) return;
    // An entry of 5000 is passed on as 999.
    gm->SetGameDataStaminaDirect(std::min(unitStamina_->numInput, kStaminaMax));
}

}  // namespace game
