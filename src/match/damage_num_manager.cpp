/*
 * Keeps at most one damage number over the UFO. ShowUfoDamage removes the previous one, picks a
 * template by the timing code of the hit, creates the object and hands it the value. The number
 * then stays referenced until the next call or HideDamage.
 */
#include "match/damage_num_manager.h"

#include "match/damage_num_controller.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"

namespace game {

void DamageNumManager::Configure(const sb::Settings& s) {
    UfoDamageNumL = s.Template("UfoDamageNumL");
    UfoDamageNumM = s.Template("UfoDamageNumM");
    UfoDamageNumS = s.Template("UfoDamageNumS");
}

void DamageNumManager::ShowUfoDamage(const std::string& timing, int value) {
    // Runs before the timing is checked, so a code without a template also clears the old number.
    HideDamage();
    const std::string* name = nullptr;
    // These are the codes of EnemyBallManager: BEST and SP share the large number, BETTER takes
    // the medium one and OK the small one.
    if (timing == "p" || timing == "s")
        name = &UfoDamageNumL;
    else if (timing == "g")
        name = &UfoDamageNumM;
    else if (timing == "o")
        name = &UfoDamageNumS;
    if (!name || name->empty()) {
        sb::log::Error("[DamageNumManager] no damage number for '" + timing + "'");
        return;
    }
    sb::GameObject* o = sb::World::Instantiate(*name, gameObject());
    auto* c = o ? o->GetComponent<DamageNumController>() : nullptr;
    if (!c) {
        sb::log::Error("[DamageNumManager] template '" + *name + "' has no DamageNumController");
        if (o) sb::World::Destroy(o);
        return;
    }
    UfoDamageNum = o;
    UfoDamageNumCon = c;
    c->ShowDamage(value);
}

void DamageNumManager::HideDamage() {
    UfoDamageNumCon.reset();
    if (sb::GameObject* o = UfoDamageNum.get()) sb::World::Destroy(o);
    UfoDamageNum.reset();
}

}  // namespace game
