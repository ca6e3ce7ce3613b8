#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/settings.h"

namespace game {

// Reads "<prefix>1" .. "<prefix>N" of a component's settings: template names (checked when the
// scene loads) or, for sprites, plain names.
enum class Named { Template, Sprite };
template <std::size_t N>
void ReadNumbered(const sb::Settings& s, const std::string& prefix, std::array<std::string, N>& out,
                  Named kind = Named::Template) {
    for (std::size_t i = 0; i < N; ++i) {
        std::string key = prefix + std::to_string(i + 1);
        out[i] = kind == Named::Template ? s.Template(key) : s.String(key);
    }
}

// Entry number - 1 of a list built from numbered settings. A number out of range (it comes from
// saved state) gives "" and a logged line instead of undefined behaviour.
const std::string& PickNumbered(const std::vector<std::string>& list, int number,
                                const std::string& who);

}  // namespace game
