#pragma once

#include <map>
#include <string>

namespace actorgen {

// The parametric look of one alien and its UFO, and the sky of its stage.
struct Look {
    std::string skin, shade, body, accessory, dome, fins, skyTop, skyBottom;
    int eyes = 2, lights = 5;
};

struct BatLook {
    std::string wood, shade, grip;
};

using Sprites = std::map<std::string, std::string>;  // address under sprites/ -> SVG

// How far a match background reaches past each side and past the top and bottom of the
// reference screen: enough for a 4:3 tablet and a 20:9 phone.
constexpr double kBackgroundMarginX = 60;
constexpr double kBackgroundMarginY = 80;

void AlienSprites(const std::string& key, const Look& l, Sprites& out);  // match/alien_<key>, _arm
void UfoSprite(const std::string& key, const Look& l, Sprites& out);     // match/ufo_<key>
void Background(const std::string& key, const Look& l, bool parallel,
                Sprites& out);                             // match/bg_<key>
void BatSprites(int bat, const BatLook& b, Sprites& out);  // match/bat_<n>, _broken, trail_<n>
void SharedSprites(Sprites& out);  // ball, batter, sparkle, aura, bursts, beam, glow, digits

}  // namespace actorgen
