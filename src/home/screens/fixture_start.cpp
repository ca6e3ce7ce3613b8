#include "home/screens/fixture_start.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "state/game_manager.h"
#include "widgets/txt_controller.h"

namespace game {

bool FixtureStart::TablesLoaded() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsAllMasterDataLoaded();
}

void FixtureStart::LogMissingScreen() {
    sb::log::Error("[FixtureStart] the fixture has no screen to open");
}

void FixtureStart::Load(const nlohmann::json& seed, sb::GameObject* root) {
    if (seed.is_object())
        for (auto it = seed.begin(); it != seed.end(); ++it) {
            if (sb::Prefs::HasKey(it.key())) continue;
            if (it->is_number_integer())
                sb::Prefs::SetInt(it.key(), it->get<int>());
            else if (it->is_string())
                sb::Prefs::SetString(it.key(), it->get<std::string>());
            else
                sb::log::Error("[FixtureStart] '" + it.key() + "' is neither a number nor a text");
        }
    if (GameManager* gm = GameManager::Instance()) gm->SaveDataLoad();
    if (!root) return;
    std::vector<TxtController*> texts;
    root->GetComponentsInChildren(texts, true);
    for (TxtController* t : texts) t->SetTxt();
}

}  // namespace game
