#include "home/screens/fixture_save_seed.h"

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace game {

void FixtureSaveSeed::Apply(const nlohmann::json& seed) {
    if (!seed.is_object()) return;
    for (auto it = seed.begin(); it != seed.end(); ++it) {
        if (sb::Prefs::HasKey(it.key())) continue;
        if (it->is_number_integer())
            sb::Prefs::SetInt(it.key(), it->get<int>());
        else if (it->is_string())
            sb::Prefs::SetString(it.key(), it->get<std::string>());
        else
            sb::log::Error("[FixtureSaveSeed] '" + it.key() + "' is neither a number nor a text");
    }
}

}  // namespace game
