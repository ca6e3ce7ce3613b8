/*
 * Declares one object pointer per translated text of the match scene, all null until they are
 * filled in. The member names matter beyond this class: the source file turns each into the string
 * of its table row, so they act as keys as well as C++ names. The constructor sets the log tag and
 * Configure then passes the table on.
 */
#pragma once

#include "widgets/txt_manager.h"

namespace game {

// Sets every per-language image of the match scene before its first frame.
class GameTxtManager : public TxtManager {
  public:
    // batter side labels
    sb::GameObject* batter_rightHanded_label = nullptr;
    // Right and left come in pairs: one plain, one ending in _parallel_button and one in
    // _parallel_frame.
    sb::GameObject* batter_leftHanded_label = nullptr;
    sb::GameObject* batter_rightHanded_label_parallel_button = nullptr;
    sb::GameObject* batter_leftHanded_label_parallel_button = nullptr;
    sb::GameObject* batter_rightHanded_label_parallel_frame = nullptr;
    sb::GameObject* batter_leftHanded_label_parallel_frame = nullptr;
    // tutorial texts
    sb::GameObject* tutorial1_txt = nullptr;
    // The three tutorial2 texts have _parallel counterparts below, listed in a different order;
    // match them by name, not by position.
    sb::GameObject* tutorial2_ufo_txt = nullptr;
    sb::GameObject* tutorial2_bat_txt = nullptr;
    sb::GameObject* tutorial2_ball_txt = nullptr;
    sb::GameObject* tutorial3_txt = nullptr;
    // The parallel set has separate R and L versions of tutorial1, and no counterpart of
    // tutorial3.
    sb::GameObject* tutorial1R_txt_parallel = nullptr;
    sb::GameObject* tutorial1L_txt_parallel = nullptr;
    sb::GameObject* tutorial2_bat_txt_parallel = nullptr;
    sb::GameObject* tutorial2_ball_txt_parallel = nullptr;
    sb::GameObject* tutorial2_ufo_txt_parallel = nullptr;
    // mission texts of the result panels
    sb::GameObject* Mission1_missionTxt = nullptr;
    // The numbering has gaps, here and in the two groups below, so a mission number cannot be used
    // as an offset from the first field.
    sb::GameObject* Mission2_missionTxt = nullptr;
    sb::GameObject* Mission4_missionTxt = nullptr;
    sb::GameObject* MissionRevenge1_missionTxt = nullptr;
    sb::GameObject* MissionRevenge3_1_missionTxt = nullptr;
    sb::GameObject* MissionParallel1_missionTxt = nullptr;
    sb::GameObject* MissionParallel3_missionTxt = nullptr;
    sb::GameObject* MissionParallel4_missionTxt = nullptr;
    // advertisement offers of bat selection
    sb::GameObject* batselect_button_plus_hp = nullptr;
    sb::GameObject* batselect_plus_hp = nullptr;
    sb::GameObject* batselect_button_plus_atk = nullptr;
    sb::GameObject* batselect_plus_atk = nullptr;
    sb::GameObject* batselect_adNotReadyYet = nullptr;
    // From here the five fields above repeat in the same order with _parallel added.
    sb::GameObject* batselect_button_plus_hp_parallel = nullptr;
    sb::GameObject* batselect_plus_hp_parallel = nullptr;
    sb::GameObject* batselect_button_plus_atk_parallel = nullptr;
    sb::GameObject* batselect_plus_atk_parallel = nullptr;
    sb::GameObject* batselect_adNotReadyYet_parallel = nullptr;
    // lose tips
    sb::GameObject* loseTipsR1_txt_toWin = nullptr;
    // Twelve fields: R1, R2, L1 and L2, each with toWin, weapon and gym.
    sb::GameObject* loseTipsR1_txt_weapon = nullptr;
    sb::GameObject* loseTipsR1_txt_gym = nullptr;
    sb::GameObject* loseTipsR2_txt_toWin = nullptr;
    sb::GameObject* loseTipsR2_txt_weapon = nullptr;
    sb::GameObject* loseTipsR2_txt_gym = nullptr;
    sb::GameObject* loseTipsL1_txt_toWin = nullptr;
    sb::GameObject* loseTipsL1_txt_weapon = nullptr;
    sb::GameObject* loseTipsL1_txt_gym = nullptr;
    sb::GameObject* loseTipsL2_txt_toWin = nullptr;
    sb::GameObject* loseTipsL2_txt_weapon = nullptr;
    sb::GameObject* loseTipsL2_txt_gym = nullptr;
    // no-more-balls windows
    sb::GameObject* ExpPlusBallNormal = nullptr;
    sb::GameObject* ButtonPlusBallValueNormal = nullptr;
    sb::GameObject* PlusValueNormal = nullptr;
    sb::GameObject* AdNotReadyYetNoMoreBallsNormal = nullptr;
    // The same four as above, ending in Parallel instead of Normal.
    sb::GameObject* ExpPlusBallParallel = nullptr;
    sb::GameObject* ButtonPlusBallValueParallel = nullptr;
    sb::GameObject* PlusValueParallel = nullptr;
    sb::GameObject* AdNotReadyYetNoMoreBallsParallel = nullptr;

    // Set in the constructor, so the tag is in place before Configure runs.
    GameTxtManager() { tag_ = "[GameTxtManager]"; }
    void Configure(const sb::Settings& s) override;
};

}  // namespace game
