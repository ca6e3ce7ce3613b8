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

void RegisterDevMenuComponents() {
    using sb::registry::Register;
    Register<CMenu>("CMenu");
    Register<CMUnitInput>("CMUnitInput");
    Register<CMUnitData>("CMUnitData");
    Register<CMUnitDataDailyReward>("CMUnitDataDailyReward");
    Register<CMUnitDataDailyRewardUnit>("CMUnitDataDailyRewardUnit");
    Register<CMUnitDataOpening>("CMUnitDataOpening");
    Register<CMUnitBat>("CMUnitBat");
    Register<CMMenuUnitBat>("CMMenuUnitBat");
    Register<CMUnitStage>("CMUnitStage");
    Register<CMScrollStage>("CMScrollStage");
    Register<CMMenuUnitStage>("CMMenuUnitStage");
    Register<CMUnitDifficulty>("CMUnitDifficulty");
    Register<CMUnitGym>("CMUnitGym");
    Register<DevMenuStart>("DevMenuStart");
}

}  // namespace game
