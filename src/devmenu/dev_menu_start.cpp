/*
 * Holds the developer menu back until its data is ready. Configure hides the menu, and Start
 * launches a routine that waits for the tables, loads the record, subscribes to the data erase and
 * shows the menu last, so that the menu is not activated before the record is loaded.
 */
#include "devmenu/dev_menu_start.h"

#include "devmenu/cm_unit_data.h"
#include "home/screens/fixture_start.h"
#include "platform/core/trace.h"
#include "platform/scene/settings.h"
#include "platform/time/routine.h"

namespace game {

void DevMenuStart::Configure(const sb::Settings& s) {
    menu_ = s.Object("menu");
    data_ = s.Object("data");
    if (s.Has("seed")) seed_ = s.raw()["seed"];
    if (sb::GameObject* m = menu_.get()) m->SetActive(false);
}

void DevMenuStart::Start() {
    StartRoutine(Open());
}

sb::Routine DevMenuStart::Open() {
    co_await sb::WaitUntil{FixtureStart::TablesLoaded};
    // Read after the wait, since the weak reference may have lost its object meanwhile.
    sb::GameObject* menu = menu_.get();
    if (!menu) co_return;
    FixtureStart::Load(seed_, menu);
    if (sb::GameObject* d = data_.get())
        if (auto* data = d->GetComponent<CMUnitData>())
            data->EventOnDataDelete.Add(this, [] { sb::trace::Emit("data_deleted"); });
    menu->SetActive(true);
}

}  // namespace game
