/*
 * Lists the match scene's text objects as pairs of a name and a pointer to member, and passes that
 * table to the inherited Collect. Configure holds no lookup of its own: the settings, this object
 * and the table are all it supplies. Adding a text therefore takes a field in the header and a row
 * here.
 */
#include "widgets/game_txt_manager.h"

namespace game {

namespace {
using Field = TxtManager::Field<GameTxtManager>;

// The # operator turns the member's name into the string, so name and pointer cannot drift apart.
// A misspelt member fails to compile, while renaming one also changes the string that Collect
// receives.
#define SB_FIELD(n) \
    { #n, &GameTxtManager::n }
// A field left out of this table is not handed to Collect and keeps its null default unless
// something else sets it. Each row binds to a member rather than an object, so one constant table
// serves every instance.
const Field kFields[] = {
    SB_FIELD(batter_rightHanded_label),
    SB_FIELD(batter_leftHanded_label),
    SB_FIELD(batter_rightHanded_label_parallel_button),
    SB_FIELD(batter_leftHanded_label_parallel_button),
    SB_FIELD(batter_rightHanded_label_parallel_frame),
    SB_FIELD(batter_leftHanded_label_parallel_frame),
    SB_FIELD(tutorial1_txt),
    SB_FIELD(tutorial2_ufo_txt),
    SB_FIELD(tutorial2_bat_txt),
    SB_FIELD(tutorial2_ball_txt),
    SB_FIELD(tutorial3_txt),
    SB_FIELD(tutorial1R_txt_parallel),
    SB_FIELD(tutorial1L_txt_parallel),
    SB_FIELD(tutorial2_bat_txt_parallel),
    SB_FIELD(tutorial2_ball_txt_parallel),
    SB_FIELD(tutorial2_ufo_txt_parallel),
    SB_FIELD(Mission1_missionTxt),
    SB_FIELD(Mission2_missionTxt),
    SB_FIELD(Mission4_missionTxt),
    SB_FIELD(MissionRevenge1_missionTxt),
    SB_FIELD(MissionRevenge3_1_missionTxt),
    SB_FIELD(MissionParallel1_missionTxt),
    SB_FIELD(MissionParallel3_missionTxt),
    SB_FIELD(MissionParallel4_missionTxt),
    SB_FIELD(batselect_button_plus_hp),
    SB_FIELD(batselect_plus_hp),
    SB_FIELD(batselect_button_plus_atk),
    SB_FIELD(batselect_plus_atk),
    SB_FIELD(batselect_adNotReadyYet),
    SB_FIELD(batselect_button_plus_hp_parallel),
    SB_FIELD(batselect_plus_hp_parallel),
    SB_FIELD(batselect_button_plus_atk_parallel),
    SB_FIELD(batselect_plus_atk_parallel),
    SB_FIELD(batselect_adNotReadyYet_parallel),
    SB_FIELD(loseTipsR1_txt_toWin),
    SB_FIELD(loseTipsR1_txt_weapon),
    SB_FIELD(loseTipsR1_txt_gym),
    SB_FIELD(loseTipsR2_txt_toWin),
    SB_FIELD(loseTipsR2_txt_weapon),
    SB_FIELD(loseTipsR2_txt_gym),
    SB_FIELD(loseTipsL1_txt_toWin),
    SB_FIELD(loseTipsL1_txt_weapon),
    SB_FIELD(loseTipsL1_txt_gym),
    SB_FIELD(loseTipsL2_txt_toWin),
    SB_FIELD(loseTipsL2_txt_weapon),
    SB_FIELD(loseTipsL2_txt_gym),
    SB_FIELD(ExpPlusBallNormal),
    SB_FIELD(ButtonPlusBallValueNormal),
    SB_FIELD(PlusValueNormal),
    SB_FIELD(AdNotReadyYetNoMoreBallsNormal),
    SB_FIELD(ExpPlusBallParallel),
    SB_FIELD(ButtonPlusBallValueParallel),
    SB_FIELD(PlusValueParallel),
    SB_FIELD(AdNotReadyYetNoMoreBallsParallel),
};
#undef SB_FIELD
}  // namespace

// The array is passed whole, so new rows need no count to be updated.
void GameTxtManager::Configure(const sb::Settings& s) {
    Collect(s, this, kFields);
}

}  // namespace game
