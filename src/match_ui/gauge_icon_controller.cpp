/*
 * Picks the sprite of a gauge icon by number and, for two of the numbers, by batter side. The
 * constructor fills the addresses with bat pictures, Configure lets settings replace them and then
 * builds the list, and SetIcon chooses from both. Constructor and Configure walk the same table of
 * keys and fields.
 */
#include "match_ui/gauge_icon_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"

namespace game {

namespace {
using Field = std::string GaugeIconController::*;
// The key also yields the default address, so each one has to start with the four letters "Icon".
const std::pair<const char*, Field> kFields[] = {
    {"Icon1", &GaugeIconController::Icon1},       {"Icon1_1", &GaugeIconController::Icon1_1},
    {"Icon1_2", &GaugeIconController::Icon1_2},   {"Icon2", &GaugeIconController::Icon2},
    {"Icon3", &GaugeIconController::Icon3},       {"Icon4", &GaugeIconController::Icon4},
    {"Icon5", &GaugeIconController::Icon5},       {"Icon6", &GaugeIconController::Icon6},
    {"Icon7", &GaugeIconController::Icon7},       {"Icon8", &GaugeIconController::Icon8},
    {"Icon9", &GaugeIconController::Icon9},       {"Icon10", &GaugeIconController::Icon10},
    {"Icon11", &GaugeIconController::Icon11},     {"Icon12", &GaugeIconController::Icon12},
    {"Icon12_1", &GaugeIconController::Icon12_1}, {"Icon12_2", &GaugeIconController::Icon12_2},
    {"Icon13", &GaugeIconController::Icon13}};
}  // namespace

// Bat icons by default: "match_ui/hud/icon_bat_<n>", sides "_r" and "_l".
GaugeIconController::GaugeIconController() {
    for (const auto& [key, field] : kFields) {
        std::string k = key + 4;  // "1", "1_1", ...
        const auto u = k.find('_');
        // "Icon12_1" is cut to "12_1" and becomes "12_r"; "Icon12_2" becomes "12_l".
        if (u != std::string::npos) k = k.substr(0, u) + (k.back() == '1' ? "_r" : "_l");
        this->*field = "match_ui/hud/icon_bat_" + k;
    }
}

void GaugeIconController::Configure(const sb::Settings& s) {
    for (const auto& [key, field] : kFields) this->*field = s.String(key, this->*field);
    // The list holds copies, so it has to be built after the settings are read. It carries the
    // plain pictures of 1 and 12, not the sided ones.
    IconSpriteList = {Icon1, Icon2, Icon3,  Icon4,  Icon5,  Icon6, Icon7,
                      Icon8, Icon9, Icon10, Icon11, Icon12, Icon13};
    image = gameObject()->GetComponent<sb::Image>();
    if (!image) sb::log::Error("[GaugeIconController] '" + name() + "' has no Image");
}

void GaugeIconController::SetIcon(int iconNum, int batterPos) {
    if (!image) return;
    // Side 0 takes the "_1" picture, and any other value except kPlainList takes "_2".
    if (batterPos != kPlainList && iconNum == 1) {
        image->SetSprite(batterPos != 0 ? Icon1_2 : Icon1_1);
        return;
    }
    if (batterPos != kPlainList && iconNum == 12) {
        image->SetSprite(batterPos != 0 ? Icon12_2 : Icon12_1);
        return;
    }
    if (iconNum < 1 || iconNum > kIconCount) {
        sb::log::Warn("[GaugeIconController] icon " + std::to_string(iconNum) + " on '" + name() +
                      "' shows the nearest one");
        // This comes after the sided cases, so 0 shows the plain Icon1 whatever the side, and 20
        // shows Icon13.
        iconNum = std::clamp(iconNum, 1, kIconCount);
    }
    image->SetSprite(IconSpriteList[iconNum - 1]);
}

}  // namespace game
