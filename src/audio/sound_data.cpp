/*
 * Defines the table of sounds: each entry pairs a clip name with a default volume, and All() lists
 * their addresses. SoundManager takes an entry, finds the clip by sName among those loaded under
 * the "bgm" or "se" label, and applies the volume to the source that plays it. A name that matches
 * no loaded clip is logged as an error and nothing plays, so names here must equal the clips'
 * names exactly. The entries are built during static initialization, so static initializers in
 * other source files must not read their fields.
 */
#include "audio/sound_data.h"

namespace game {

// PlayBGM looks this up in _bgmDic, as it does the other BGM_ entries, so their clips must carry
// the "bgm" label. Volumes in this group run from 0.3 to 0.6.
const SoundData SoundData::BGM_MAP{"That's How We Do", 0.5f};
const SoundData SoundData::BGM_WEAPON{"Plucked Away", 0.6f};
// The volume also sets how long a fade lasts, since Update lowers it by deltaTime times the rate:
// at rate 1, this tune is gone after 0.3 seconds of game time and BGM_MAP after 0.5.
const SoundData SoundData::BGM_GYM{"In a Rush (Rock, Action)", 0.3f};
// A different clip from BGM_MAP, which matters when one follows the other: PlayBGM compares clip
// names, and an entry naming the clip already playing would start no fade.
const SoundData SoundData::BGM_MAP_PARALLEL{"02_Detective in the bar", 0.5f};
const SoundData SoundData::BGM_BATSELECT{"Night On The Town", 0.4f};
const SoundData SoundData::BGM_STAGE1{"Funk It", 0.5f};
const SoundData SoundData::BGM_STAGE2{"pop03_topix", 0.5f};
const SoundData SoundData::BGM_STAGE3{"china04_Shanghai Peach", 0.4f};
const SoundData SoundData::BGM_STAGE4{"TOKYO04_Night cruise", 0.4f};
const SoundData SoundData::BGM_STAGE5{"pop01_old man", 0.6f};
const SoundData SoundData::BGM_STAGE6{"Ba-Roke Looping", 0.4f};
const SoundData SoundData::BGM_STAGE7{"pop05_teenager", 0.3f};
const SoundData SoundData::BGM_STAGE8{"Spooked", 0.6f};
const SoundData SoundData::BGM_STAGE9{"FAM_80s Technology 4 The New Millennium", 0.6f};
const SoundData SoundData::BGM_STAGE10{"Into The Void", 0.6f};
// Stage 11 has no _PARALLEL entry; that series ends at 10.
const SoundData SoundData::BGM_STAGE11{"Forever", 0.6f};
// Asked for while BGM_STAGE1 plays, this waits in _nextBgmSd until the fade ends, then starts at
// its own 0.4 rather than the 0.5 of the tune it replaces.
const SoundData SoundData::BGM_STAGE1_PARALLEL{"07_catch me if you can", 0.4f};
const SoundData SoundData::BGM_STAGE2_PARALLEL{"16_nightshade", 0.5f};
const SoundData SoundData::BGM_STAGE3_PARALLEL{"Dance Away", 0.4f};
const SoundData SoundData::BGM_STAGE4_PARALLEL{"TOKYO05_overdose", 0.4f};
const SoundData SoundData::BGM_STAGE5_PARALLEL{"06_Listening investigation", 0.5f};
const SoundData SoundData::BGM_STAGE6_PARALLEL{"russia01_Red flag", 0.4f};
const SoundData SoundData::BGM_STAGE7_PARALLEL{"22_Summer beach", 0.4f};
const SoundData SoundData::BGM_STAGE8_PARALLEL{"20Last moment", 0.4f};
const SoundData SoundData::BGM_STAGE9_PARALLEL{"23_finale", 0.4f};
const SoundData SoundData::BGM_STAGE10_PARALLEL{"08_chase", 0.6f};
const SoundData SoundData::BGM_SCORE_WIN{"Finish Line", 0.6f};
const SoundData SoundData::BGM_SCORE_LOSE{"Lazy Day", 0.6f};
// The SE_ entries are for PlaySE, which searches _seDic, so their clips need the "se" label. The
// volume here applies only when the caller's sVolume is zero or less; 0.75 is the highest in the
// table.
const SoundData SoundData::SE_UI_COMMON_BUTTON_NORMAL{"UI_Beep_Double_Quick_stereo", 0.75f};
const SoundData SoundData::SE_UI_COMMON_BUTTON_DECIDE{"UI_Animate_Clean_Beeps_Appear_stereo",
                                                      0.75f};
const SoundData SoundData::SE_UI_COMMON_WINDOW_OPEN{"UI_Animate_Hi-Pitch_Appear_stereo", 0.75f};
const SoundData SoundData::SE_UI_COMMON_WINDOW_CLOSE{"UI_Animate_Hi-Pitch_Disappear_stereo", 0.75f};
// Same clip and volume as SE_UI_COMMON_BUTTON_NORMAL; as an entry of its own, it can be changed
// without touching that one.
const SoundData SoundData::SE_UI_MAP_SELECT{"UI_Beep_Double_Quick_stereo", 0.75f};
const SoundData SoundData::SE_UI_MAP_STAGE_UNLOCK{"PUZZLE_Success_Brass_Fanfare_Bright_Wet_stereo",
                                                  0.75f};
// This clip also serves SE_UI_WEAPON_SELECT and SE_UI_BAT_SELECT, so replacing the sound itself
// changes all three.
const SoundData SoundData::SE_UI_MAP_TAB{"UI_Beep_Single_Saw_Brighter_stereo", 0.75f};
const SoundData SoundData::SE_UI_WEAPON_SELECT{"UI_Beep_Single_Saw_Brighter_stereo", 0.75f};
const SoundData SoundData::SE_UI_WEAPON_BUY{"buy", 0.75f};
const SoundData SoundData::SE_UI_WEAPON_LEVELUP{"PowUp_01", 0.5f};
const SoundData SoundData::SE_UI_BAT_SELECT{"UI_Beep_Single_Saw_Brighter_stereo", 0.75f};
// The quietest entry, at 0.25. SE_MAP_STAMINA_GET plays the same clip at 0.3.
const SoundData SoundData::SE_UI_RESULT_STARGET{
    "PUZZLE_Success_Bright_Voice_Two_Note_Fast_Delay_stereo", 0.25f};
const SoundData SoundData::SE_UI_RESULT_SP{"UI_Beep_Single_Clean_Smoth_stereo", 0.75f};
// SE_UI_RESULT_X1 and SE_UI_RESULT_COIN_COUNT use this clip too, the latter at 0.5 instead of
// 0.75.
const SoundData SoundData::SE_UI_RESULT_P{"UI_Beep_Single_Clean_stereo", 0.75f};
// G1 and G2 sound alike here, while the UFO_DAMAGE and BATTER_HIT entries give them separate
// clips.
const SoundData SoundData::SE_UI_RESULT_G1{"UI_Beep_Single_Clean_Dark_stereo", 0.75f};
const SoundData SoundData::SE_UI_RESULT_G2{"UI_Beep_Single_Clean_Dark_stereo", 0.75f};
const SoundData SoundData::SE_UI_RESULT_B{"UI_Beep_Single_Dirty_Distinct_stereo", 0.75f};
const SoundData SoundData::SE_UI_RESULT_X1{"UI_Beep_Single_Clean_stereo", 0.75f};
const SoundData SoundData::SE_UI_RESULT_X2{"UI_Beep_Single_Dirty_Short_stereo", 0.75f};
const SoundData SoundData::SE_UI_RESULT_COIN_COUNT{"UI_Beep_Single_Clean_stereo", 0.5f};
const SoundData SoundData::SE_UI_RESULT_COIN_DECIDE{
    "PUZZLE_Success_Keys_Four_Note_Fast_Wet_Delay_stereo", 0.5f};
const SoundData SoundData::SE_UI_RESULT_HIGHSCORE{
    "MUSIC_EFFECT_Orchestral_Brass_Positive_01_stereo", 0.75f};
const SoundData SoundData::SE_GAME_UFO_LIGHTUP{"ufo_appear", 0.5f};
const SoundData SoundData::SE_GAME_UFO_DAMAGE_SP{"EXPLOSION_Long_Impact_Explosion_stereo", 0.75f};
const SoundData SoundData::SE_GAME_UFO_DAMAGE_P{"EXPLOSION_Long_Bright_with_Smooth_Tail_stereo",
                                                0.75f};
const SoundData SoundData::SE_GAME_UFO_DAMAGE_G1{"EXPLOSION_Short_Bright_Kickback_stereo", 0.75f};
const SoundData SoundData::SE_GAME_UFO_DAMAGE_G2{"EXPLOSION_Subtle_Dark_stereo", 0.75f};
const SoundData SoundData::SE_GAME_UFO_EXPLOSION_BEFORE{"NUCLEAR_Burning_Air_loop_stereo", 0.75f};
const SoundData SoundData::SE_GAME_UFO_EXPLOSION{
    "EXPLOSION_Long_Two_Stage_Burning_then_Smooth_Short_Tail_stereo", 0.75f};
const SoundData SoundData::SE_GAME_WIN{"MUSIC_EFFECT_Space_Synth_Positive_01_stereo", 0.5f};
const SoundData SoundData::SE_GAME_LOSE{"MUSIC_EFFECT_Solo_Xylophone_Negative_09_stereo", 0.5f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_1{"BLASTER_Deep_Muffled_stereo", 0.75f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_2{"BLASTER_Large_Short_stereo", 0.75f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_3{"BLASTER_Charge_Up_Release_Fade_Plasma_stereo",
                                                 0.75f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_4{"BLASTER_Sharp_Dropping_Tail_02_stereo", 0.5f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_5{"FLYBY_Missile_02_Slow_mono", 0.75f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_6{"BLASTER_Large_Fast_Kickback_stereo", 0.5f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_7{"ROCKET_Launch_Deep_Short_mono", 0.75f};
// The numbering goes from 7 to 9, so code that picks a throw sound by number has no entry for 8.
const SoundData SoundData::SE_GAME_ENEMY_THROW_9{"MAGIC_SPELL_Metallic_Rain_Down_Subtle_stereo",
                                                 0.3f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_10{"BLASTER_Sharp_Dropping_Tail_01_stereo", 0.75f};
const SoundData SoundData::SE_GAME_ENEMY_THROW_11{"BLASTER_Bright_Piercing_Pitch_Down_stereo",
                                                  0.75f};
const SoundData SoundData::SE_GAME_BATTER_BATTING{
    "SPACECRAFT_Drone_04_Noise_Oscillating_Passby_SS1_mono", 0.75f};
const SoundData SoundData::SE_GAME_BATTER_HIT_P_SP{"IMPACT_Metal_Hit_Sheet_Metal_RR1_mono", 0.75f};
const SoundData SoundData::SE_GAME_BATTER_HIT_SP{"EXPLOSION_Medium_Fade_Kickback_stereo", 0.6f};
const SoundData SoundData::SE_GAME_BATTER_HIT_P{"EXPLOSION_Medium_Fast_with_Rock_Debris_stereo",
                                                0.75f};
const SoundData SoundData::SE_GAME_BATTER_HIT_G1{"IMPACT_Metal_Tank_Stick_RR2_mono", 0.75f};
const SoundData SoundData::SE_GAME_BATTER_HIT_G2{"IMPACT_Brick_vs_Brick_RR1_mono", 0.75f};
const SoundData SoundData::SE_GAME_BATTER_HIT_B_EXPLOSION{"EXPLOSION_Medium_Debris_stereo", 0.75f};
const SoundData SoundData::SE_GAME_BATTER_BREAK{"ROBOTIC_Short_Burst_15_Digital_Worm_Lock_stereo",
                                                0.6f};
const SoundData SoundData::SE_GAME_BATTER_SP_FULL{"CHARGE_Servo_24_Semi_Up_500ms_stereo", 0.75f};
const SoundData SoundData::SE_MAP_STAMINA_GET{
    "PUZZLE_Success_Bright_Voice_Two_Note_Fast_Delay_stereo", 0.3f};

// Returns the same list on each call, so callers may keep the reference and the pointers. A clip
// name can occur more than once, as with SE_UI_RESULT_G1 and SE_UI_RESULT_G2, so code that gathers
// clips from here must allow for duplicates.
const std::vector<const SoundData*>& SoundData::All() {
    // Built on the first call. The list is written by hand: an entry defined above but left out
    // here would still play through SoundManager, yet go unseen by anything that walks All(). Only
    // addresses are taken, so building the list reads no entry's fields.
    static const std::vector<const SoundData*> all = {
        &BGM_MAP,
        &BGM_WEAPON,
        &BGM_GYM,
        &BGM_MAP_PARALLEL,
        &BGM_BATSELECT,
        &BGM_STAGE1,
        &BGM_STAGE2,
        &BGM_STAGE3,
        &BGM_STAGE4,
        &BGM_STAGE5,
        &BGM_STAGE6,
        &BGM_STAGE7,
        &BGM_STAGE8,
        &BGM_STAGE9,
        &BGM_STAGE10,
        &BGM_STAGE11,
        &BGM_STAGE1_PARALLEL,
        &BGM_STAGE2_PARALLEL,
        &BGM_STAGE3_PARALLEL,
        &BGM_STAGE4_PARALLEL,
        &BGM_STAGE5_PARALLEL,
        &BGM_STAGE6_PARALLEL,
        &BGM_STAGE7_PARALLEL,
        &BGM_STAGE8_PARALLEL,
        &BGM_STAGE9_PARALLEL,
        &BGM_STAGE10_PARALLEL,
        &BGM_SCORE_WIN,
        &BGM_SCORE_LOSE,
        &SE_UI_COMMON_BUTTON_NORMAL,
        &SE_UI_COMMON_BUTTON_DECIDE,
        &SE_UI_COMMON_WINDOW_OPEN,
        &SE_UI_COMMON_WINDOW_CLOSE,
        &SE_UI_MAP_SELECT,
        &SE_UI_MAP_STAGE_UNLOCK,
        &SE_UI_MAP_TAB,
        &SE_UI_WEAPON_SELECT,
        &SE_UI_WEAPON_BUY,
        &SE_UI_WEAPON_LEVELUP,
        &SE_UI_BAT_SELECT,
        &SE_UI_RESULT_STARGET,
        &SE_UI_RESULT_SP,
        &SE_UI_RESULT_P,
        &SE_UI_RESULT_G1,
        &SE_UI_RESULT_G2,
        &SE_UI_RESULT_B,
        &SE_UI_RESULT_X1,
        &SE_UI_RESULT_X2,
        &SE_UI_RESULT_COIN_COUNT,
        &SE_UI_RESULT_COIN_DECIDE,
        &SE_UI_RESULT_HIGHSCORE,
        &SE_GAME_UFO_LIGHTUP,
        &SE_GAME_UFO_DAMAGE_SP,
        &SE_GAME_UFO_DAMAGE_P,
        &SE_GAME_UFO_DAMAGE_G1,
        &SE_GAME_UFO_DAMAGE_G2,
        &SE_GAME_UFO_EXPLOSION_BEFORE,
        &SE_GAME_UFO_EXPLOSION,
        &SE_GAME_WIN,
        &SE_GAME_LOSE,
        &SE_GAME_ENEMY_THROW_1,
        &SE_GAME_ENEMY_THROW_2,
        &SE_GAME_ENEMY_THROW_3,
        &SE_GAME_ENEMY_THROW_4,
        &SE_GAME_ENEMY_THROW_5,
        &SE_GAME_ENEMY_THROW_6,
        &SE_GAME_ENEMY_THROW_7,
        &SE_GAME_ENEMY_THROW_9,
        &SE_GAME_ENEMY_THROW_10,
        &SE_GAME_ENEMY_THROW_11,
        &SE_GAME_BATTER_BATTING,
        &SE_GAME_BATTER_HIT_P_SP,
        &SE_GAME_BATTER_HIT_SP,
        &SE_GAME_BATTER_HIT_P,
        &SE_GAME_BATTER_HIT_G1,
        &SE_GAME_BATTER_HIT_G2,
        &SE_GAME_BATTER_HIT_B_EXPLOSION,
        &SE_GAME_BATTER_BREAK,
        &SE_GAME_BATTER_SP_FULL,
        &SE_MAP_STAMINA_GET,
    };
    return all;
}

}  // namespace game
