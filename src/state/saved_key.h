#pragma once

#include <climits>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "state/game_data.h"
#include "state/save_codec.h"

namespace game {

class GameManager;

// How a field is kept in the store.
enum class Stored {
    kInt,
    kFloat,
    kText,
    kTexts,      // texts joined by ","
    kList,       // whole numbers joined by ","
    kFixedList,  // as kList; a short one is completed from the default's entries
    kDigits,     // one digit an entry, as many as `length` says
    kStars,      // a star tree, `digits` stars a stage
};

// What a stored value outside its meaning reads as. Each repair is logged and traced.
enum class Repair {
    kNone,
    kNearest,        // a number outside [lo, hi]: the nearest end
    kDefault,        // a number outside [lo, hi] (a float: below lo or not finite): the default
    kZeroSaved,      // a number below 0: 0, saved so at once
    kNotRead,        // written for later runs to see, but every launch starts at the default
    kDateNow,        // a date missing or not parsing: now
    kDatePast,       // a date missing: now; not parsing: long past, saved so
    kEntries,        // list entries outside [lo, hi] read as `def`
    kScores,         // four entries; above hi: hi; below lo: `def`
    kStageStates,    // 9 locked, 0 open, 1 to 4 cleared; else locked, but the first stays open
    kStageMap,       // as kStageStates, and the list completed to the twelve places of the map
    kRevengeStages,  // stage states, none kept open; a gate whose stage is cleared opens
    kBatLevels,      // 0 to 10, the first bat and bats 11 and 12 owned, thirteen in all
    kPowerUps,       // 0 to 2, completed to thirteen bats
    kStepsSeen,      // a step outside [lo, hi]: all seen (hi) once `gate` reads 1, else the default
};

using SavedField = std::variant<int GameData::*, float GameData::*, std::string GameData::*,
                                std::vector<std::string> GameData::*, std::vector<int> GameData::*,
                                StarTree GameData::*, int GameManager::*>;

// One saved key and the field that mirrors it: GameData's, or for the flags GameManager reads from
// the store each time they are asked for, GameManager's.
struct SavedKey {
    const char* key;
    SavedField field;
    Stored stored;
    Repair repair = Repair::kNone;
    int def = 0;            // a number's default, or what an entry out of range reads as
    const char* text = "";  // a text's or a list's default as stored
    int lo = INT_MIN, hi = INT_MAX;
    int (*defaultOf)() = nullptr;                 // a default the device decides
    int (*length)(const GameManager&) = nullptr;  // kDigits: how many entries
    const std::vector<int>* digits = nullptr;     // kStars: stars of each stage
    int GameManager::*gate = nullptr;             // kStepsSeen: the flag of the first match

    int Default() const { return defaultOf ? defaultOf() : def; }
};

// Every saved key; GameData's in the order the saved state is loaded.
std::span<const SavedKey> SavedKeys();
// The key a field is saved under; null for a field that is not saved.
const SavedKey* SavedKeyOf(SavedField field);

}  // namespace game
