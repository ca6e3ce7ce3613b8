/*
 * Ties the text image members of HomeTxtManager to their names and fills them from the scene
 * settings. The table pairs each name with a pointer to member, and Configure hands the table to
 * the base class's Collect together with the object to fill. A member left out of the table is not
 * passed on and keeps its null.
 */
#include "home/shell/home_txt_manager.h"

namespace game {

namespace {
using Field = TxtManager::Field<HomeTxtManager>;

// Makes name and member from one word: SB_FIELD(windowError_Txt) becomes { "windowError_Txt",
// &HomeTxtManager::windowError_Txt }. The two cannot drift apart, but renaming a member also
// changes the name given to Collect, so the settings that use it must follow.
#define SB_FIELD(n) \
    { #n, &HomeTxtManager::n }
// In the order of goList.
const Field kFields[] = {
    SB_FIELD(windowQuit_Txt),
    SB_FIELD(windowCongratulations_Txt),
    SB_FIELD(windowCongratulations_ButtonReview_label),
    SB_FIELD(windowCongratulations_ReviewPlease),
    SB_FIELD(windowRate_Thankyou),
    SB_FIELD(windowRate_ReviewPlease),
    SB_FIELD(windowRate_ButtonReview_label),
    SB_FIELD(windowSetting_ReviewPlease),
    SB_FIELD(windowSetting_ButtonReview_label),
    SB_FIELD(windowRankingSetName_Txt),
    SB_FIELD(windowError_Txt),
    SB_FIELD(weaponDetail_ExplainTxt),
    SB_FIELD(weaponDetail_HpUnit_Hpgauge9_explainBat10),
    SB_FIELD(weaponDetail_WeaponName1),
    SB_FIELD(weaponDetail_WeaponName2),
    SB_FIELD(weaponDetail_WeaponName3),
    SB_FIELD(weaponDetail_WeaponName4),
    SB_FIELD(weaponDetail_WeaponName5),
    SB_FIELD(weaponDetail_WeaponName6),
    SB_FIELD(weaponDetail_WeaponName7),
    SB_FIELD(weaponDetail_WeaponName8),
    SB_FIELD(weaponDetail_WeaponName9),
    SB_FIELD(weaponDetail_WeaponName10),
    SB_FIELD(weaponDetail_WeaponName11),
    SB_FIELD(weaponDetail_WeaponName12),
    SB_FIELD(weaponDetail_WeaponName13),
    SB_FIELD(weaponDetail_day7),
    SB_FIELD(Mission1_missionTxt),
    SB_FIELD(Mission2_missionTxt),
    SB_FIELD(Mission4_missionTxt),
    SB_FIELD(MissionRevenge1_missionTxt),
    SB_FIELD(Gym_window_txt_1),
    SB_FIELD(Gym_window_txt_2),
    SB_FIELD(Gym_window_txt_3),
    SB_FIELD(MissionParallel1_missionTxt),
    SB_FIELD(MissionParallel3_missionTxt),
    SB_FIELD(MissionParallel4_missionTxt),
    SB_FIELD(windowPowerup1_txt1),
    SB_FIELD(windowPowerup1_txt2),
    SB_FIELD(windowPowerup2_txt1),
    SB_FIELD(windowPowerup2_txt2),
    SB_FIELD(TutorialWeaponTxt),
    SB_FIELD(AdNotReadyYetStamina),
    SB_FIELD(Gym_AdNotReadyYet),
    SB_FIELD(windowDailyReward_title),
    SB_FIELD(windowDailyReward_batName),
    SB_FIELD(windowDailyReward_reward),
    SB_FIELD(windowDailyReward_claim),
    SB_FIELD(windowPresent_title),
    SB_FIELD(windowPresent_batName),
    SB_FIELD(TutorialGymTxt),
    SB_FIELD(windowDailyReward_adnotreadyyet),
    SB_FIELD(MissionRevenge3_missionTxt),
};
#undef SB_FIELD
}  // namespace

void HomeTxtManager::Configure(const sb::Settings& s) {
    // The table holds pointers to members, not objects, so one constant table serves any instance;
    // this says which one to fill.
    Collect(s, this, kFields);
}

}  // namespace game
