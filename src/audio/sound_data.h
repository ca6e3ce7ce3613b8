/*
 * Declares the table from which callers pick a sound by name. An entry holds only data:
 * SoundManager resolves the name to a loaded clip and sets the volume on an audio source when it
 * plays. A new sound needs three matching edits: a declaration here, its definition in
 * sound_data.cpp, and its address in All().
 */
#pragma once

#include <string>
#include <vector>

namespace game {

// One sound of the game: the clip it plays (by clip name) and its default volume. The entries
// are fixed for the life of the program; callers pass them by reference.
struct SoundData {
    // Takes the name by value and moves it in, so a literal makes one string and no further copy.
    // The volume is stored as given, with no clamping.
    SoundData(std::string name, float vol) : sName(std::move(name)), volume(vol) {}

    // Key into SoundManager's clip maps, matched exactly, case included. PlayBGM also compares it
    // with the playing clip's name to tell whether the music really changes.
    std::string sName;
    // Music starts at this volume; PlaySE uses it unless the caller passes a volume above zero.
    // Neither field is const, so a SoundData can be assigned, as SoundManager does to remember the
    // music waiting for a fade.
    float volume;

    // Every entry, music first, in table order.
    static const std::vector<const SoundData*>& All();

    // The entries are static members of the very type they hold, which is still incomplete here,
    // so they can only be declared; their values are in the .cpp file.
    static const SoundData BGM_MAP;
    static const SoundData BGM_WEAPON;
    static const SoundData BGM_GYM;
    static const SoundData BGM_MAP_PARALLEL;
    static const SoundData BGM_BATSELECT;
    static const SoundData BGM_STAGE1;
    static const SoundData BGM_STAGE2;
    static const SoundData BGM_STAGE3;
    static const SoundData BGM_STAGE4;
    static const SoundData BGM_STAGE5;
    static const SoundData BGM_STAGE6;
    static const SoundData BGM_STAGE7;
    static const SoundData BGM_STAGE8;
    static const SoundData BGM_STAGE9;
    static const SoundData BGM_STAGE10;
    static const SoundData BGM_STAGE11;
    static const SoundData BGM_STAGE1_PARALLEL;
    static const SoundData BGM_STAGE2_PARALLEL;
    static const SoundData BGM_STAGE3_PARALLEL;
    static const SoundData BGM_STAGE4_PARALLEL;
    static const SoundData BGM_STAGE5_PARALLEL;
    static const SoundData BGM_STAGE6_PARALLEL;
    static const SoundData BGM_STAGE7_PARALLEL;
    static const SoundData BGM_STAGE8_PARALLEL;
    static const SoundData BGM_STAGE9_PARALLEL;
    static const SoundData BGM_STAGE10_PARALLEL;
    static const SoundData BGM_SCORE_WIN;
    static const SoundData BGM_SCORE_LOSE;
    // Effects from here on can overlap, each taking an idle source, whereas the music above shares
    // one source and has to fade out before the next tune starts.
    static const SoundData SE_UI_COMMON_BUTTON_NORMAL;
    static const SoundData SE_UI_COMMON_BUTTON_DECIDE;
    static const SoundData SE_UI_COMMON_WINDOW_OPEN;
    static const SoundData SE_UI_COMMON_WINDOW_CLOSE;
    static const SoundData SE_UI_MAP_SELECT;
    static const SoundData SE_UI_MAP_STAGE_UNLOCK;
    static const SoundData SE_UI_MAP_TAB;
    static const SoundData SE_UI_WEAPON_SELECT;
    static const SoundData SE_UI_WEAPON_BUY;
    static const SoundData SE_UI_WEAPON_LEVELUP;
    static const SoundData SE_UI_BAT_SELECT;
    static const SoundData SE_UI_RESULT_STARGET;
    static const SoundData SE_UI_RESULT_SP;
    static const SoundData SE_UI_RESULT_P;
    static const SoundData SE_UI_RESULT_G1;
    static const SoundData SE_UI_RESULT_G2;
    static const SoundData SE_UI_RESULT_B;
    static const SoundData SE_UI_RESULT_X1;
    static const SoundData SE_UI_RESULT_X2;
    static const SoundData SE_UI_RESULT_COIN_COUNT;
    static const SoundData SE_UI_RESULT_COIN_DECIDE;
    static const SoundData SE_UI_RESULT_HIGHSCORE;
    static const SoundData SE_GAME_UFO_LIGHTUP;
    static const SoundData SE_GAME_UFO_DAMAGE_SP;
    static const SoundData SE_GAME_UFO_DAMAGE_P;
    static const SoundData SE_GAME_UFO_DAMAGE_G1;
    static const SoundData SE_GAME_UFO_DAMAGE_G2;
    static const SoundData SE_GAME_UFO_EXPLOSION_BEFORE;
    static const SoundData SE_GAME_UFO_EXPLOSION;
    static const SoundData SE_GAME_WIN;
    static const SoundData SE_GAME_LOSE;
    static const SoundData SE_GAME_ENEMY_THROW_1;
    static const SoundData SE_GAME_ENEMY_THROW_2;
    static const SoundData SE_GAME_ENEMY_THROW_3;
    static const SoundData SE_GAME_ENEMY_THROW_4;
    static const SoundData SE_GAME_ENEMY_THROW_5;
    static const SoundData SE_GAME_ENEMY_THROW_6;
    static const SoundData SE_GAME_ENEMY_THROW_7;
    static const SoundData SE_GAME_ENEMY_THROW_9;
    static const SoundData SE_GAME_ENEMY_THROW_10;
    static const SoundData SE_GAME_ENEMY_THROW_11;
    static const SoundData SE_GAME_BATTER_BATTING;
    static const SoundData SE_GAME_BATTER_HIT_P_SP;
    static const SoundData SE_GAME_BATTER_HIT_SP;
    static const SoundData SE_GAME_BATTER_HIT_P;
    static const SoundData SE_GAME_BATTER_HIT_G1;
    static const SoundData SE_GAME_BATTER_HIT_G2;
    static const SoundData SE_GAME_BATTER_HIT_B_EXPLOSION;
    static const SoundData SE_GAME_BATTER_BREAK;
    static const SoundData SE_GAME_BATTER_SP_FULL;
    static const SoundData SE_MAP_STAMINA_GET;
};

}  // namespace game
