/*
 * Declares one object pointer for each translated image of the home scene, on top of the shared
 * TxtManager. The pointers start as null and Configure fills them by name through a table in the
 * source file. A new image therefore needs a member here and an entry in that table, placed where
 * the list order asks for it.
 */
#pragma once

#include "widgets/txt_manager.h"

namespace game {

// The home scene's list of per-language images: the texts of the home windows, the bat detail,
// the mission texts, the gym window, the tutorials and the advertisement notices. A language
// chosen in the settings shows on all of them at once.
class HomeTxtManager : public TxtManager {
  public:
    // Members stand in the same order as the table in the source file. Their spelling is also the
    // text of the table's names, so the mixed style must stay as it is.
    sb::GameObject* windowQuit_Txt = nullptr;
    sb::GameObject* windowCongratulations_Txt = nullptr;
    sb::GameObject* windowCongratulations_ButtonReview_label = nullptr;
    sb::GameObject* windowCongratulations_ReviewPlease = nullptr;
    sb::GameObject* windowRate_Thankyou = nullptr;
    sb::GameObject* windowRate_ReviewPlease = nullptr;
    sb::GameObject* windowRate_ButtonReview_label = nullptr;
    sb::GameObject* windowSetting_ReviewPlease = nullptr;
    sb::GameObject* windowSetting_ButtonReview_label = nullptr;
    sb::GameObject* windowRankingSetName_Txt = nullptr;
    sb::GameObject* windowError_Txt = nullptr;
    sb::GameObject* weaponDetail_ExplainTxt = nullptr;
    // A separate image beside the general explanation above; the name is one key and is not split
    // anywhere here.
    sb::GameObject* weaponDetail_HpUnit_Hpgauge9_explainBat10 = nullptr;
    // Thirteen separate members, not an array: code that wants a bat by number has to choose the
    // member itself.
    sb::GameObject* weaponDetail_WeaponName1 = nullptr;
    sb::GameObject* weaponDetail_WeaponName2 = nullptr;
    sb::GameObject* weaponDetail_WeaponName3 = nullptr;
    sb::GameObject* weaponDetail_WeaponName4 = nullptr;
    sb::GameObject* weaponDetail_WeaponName5 = nullptr;
    sb::GameObject* weaponDetail_WeaponName6 = nullptr;
    sb::GameObject* weaponDetail_WeaponName7 = nullptr;
    sb::GameObject* weaponDetail_WeaponName8 = nullptr;
    sb::GameObject* weaponDetail_WeaponName9 = nullptr;
    sb::GameObject* weaponDetail_WeaponName10 = nullptr;
    sb::GameObject* weaponDetail_WeaponName11 = nullptr;
    sb::GameObject* weaponDetail_WeaponName12 = nullptr;
    sb::GameObject* weaponDetail_WeaponName13 = nullptr;
    sb::GameObject* weaponDetail_day7 = nullptr;
    sb::GameObject* Mission1_missionTxt = nullptr;
    sb::GameObject* Mission2_missionTxt = nullptr;
    // Numbers in these names may skip, as here from 2 to 4; they are parts of names and not
    // positions in the list.
    sb::GameObject* Mission4_missionTxt = nullptr;
    sb::GameObject* MissionRevenge1_missionTxt = nullptr;
    sb::GameObject* Gym_window_txt_1 = nullptr;
    sb::GameObject* Gym_window_txt_2 = nullptr;
    sb::GameObject* Gym_window_txt_3 = nullptr;
    sb::GameObject* MissionParallel1_missionTxt = nullptr;
    sb::GameObject* MissionParallel3_missionTxt = nullptr;
    sb::GameObject* MissionParallel4_missionTxt = nullptr;
    sb::GameObject* windowPowerup1_txt1 = nullptr;
    sb::GameObject* windowPowerup1_txt2 = nullptr;
    sb::GameObject* windowPowerup2_txt1 = nullptr;
    sb::GameObject* windowPowerup2_txt2 = nullptr;
    sb::GameObject* TutorialWeaponTxt = nullptr;
    sb::GameObject* AdNotReadyYetStamina = nullptr;
    sb::GameObject* Gym_AdNotReadyYet = nullptr;
    sb::GameObject* windowDailyReward_title = nullptr;
    sb::GameObject* windowDailyReward_batName = nullptr;
    sb::GameObject* windowDailyReward_reward = nullptr;
    sb::GameObject* windowDailyReward_claim = nullptr;
    sb::GameObject* windowPresent_title = nullptr;
    sb::GameObject* windowPresent_batName = nullptr;
    sb::GameObject* TutorialGymTxt = nullptr;
    sb::GameObject* windowDailyReward_adnotreadyyet = nullptr;
    // Stands at the end, away from MissionRevenge1_missionTxt, as it does in the table; moving it
    // in one place only would break the shared order.
    sb::GameObject* MissionRevenge3_missionTxt = nullptr;

    // Sets the inherited tag to this class's own name.
    HomeTxtManager() { tag_ = "[HomeTxtManager]"; }
    void Configure(const sb::Settings& s) override;
};

}  // namespace game
