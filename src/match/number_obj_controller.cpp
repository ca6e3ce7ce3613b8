/*
 * Loads ten sprite names from the settings and shows the one for the requested digit; Configure
 * has to run before SetNum has any effect.
 */
#include "match/number_obj_controller.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"

namespace game {

void NumberObjController::Configure(const sb::Settings& s) {
    NumSpriteList.clear();
    for (int i = 0; i <= 9; ++i) NumSpriteList.push_back(s.String("Num" + std::to_string(i)));
    sp = sb::Bind<sb::SpriteRenderer>(this, "");
}

void NumberObjController::SetNum(int value) {
    if (!sp || NumSpriteList.size() != 10) return;
    // 12 shows the 9 and -3 the 0.
    sp->SetSprite(NumSpriteList[static_cast<std::size_t>(std::clamp(value, 0, 9))]);
}

}  // namespace game
