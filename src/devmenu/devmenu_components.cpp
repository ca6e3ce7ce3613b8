/*
 * Puts the developer menu's component types into one registry list named "devmenu", including
 * DevMenuStart, which opens the menu.
 */
#include "devmenu/devmenu_components.h"

#include "devmenu/c_menu.h"
#include "devmenu/cm_menu_unit_bat.h"
#include "devmenu/cm_menu_unit_stage.h"
#include "devmenu/cm_scroll_stage.h"
#include "devmenu/cm_unit_bat.h"
#include "devmenu/cm_unit_data.h"
#include "devmenu/cm_unit_data_daily_reward.h"
#include "devmenu/cm_unit_data_daily_reward_unit.h"
#include "devmenu/cm_unit_data_opening.h"
#include "devmenu/cm_unit_difficulty.h"
#include "devmenu/cm_unit_gym.h"
#include "devmenu/cm_unit_input.h"
#include "devmenu/cm_unit_stage.h"
#include "devmenu/dev_menu_start.h"
#include "platform/scene/registry.h"

namespace game {

// A new menu component needs both its header above and an Add line here. The call comes from
// RegisterComponents, and only in builds where SKYBAT_DEVMENU is nonzero.
void RegisterDevMenuComponents() {
    sb::registry::List list("devmenu");
    list.Add<CMenu>();
    list.Add<CMUnitInput>();
    list.Add<CMUnitData>();
    list.Add<CMUnitDataDailyReward>();
    list.Add<CMUnitDataDailyRewardUnit>();
    list.Add<CMUnitDataOpening>();
    list.Add<CMUnitBat>();
    list.Add<CMMenuUnitBat>();
    list.Add<CMUnitStage>();
    list.Add<CMScrollStage>();
    list.Add<CMMenuUnitStage>();
    list.Add<CMUnitDifficulty>();
    list.Add<CMUnitGym>();
    list.Add<DevMenuStart>();
}

}  // namespace game
