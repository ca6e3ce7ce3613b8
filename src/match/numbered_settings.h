#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/settings.h"

namespace game {

// Reads "<prefix>1" .. "<prefix>N" of a component's settings (template or sprite names).
template <std::size_t N>
void ReadNumbered(const sb::Settings& s, const std::string& prefix,
                  std::array<std::string, N>& out) {
    for (std::size_t i = 0; i < N; ++i) out[i] = s.String(prefix + std::to_string(i + 1));
}

// Entry number - 1 of a list built from numbered settings. A number out of range (it comes from
// saved state) gives "" and a logged line instead of undefined behaviour.
const std::string& PickNumbered(const std::vector<std::string>& list, int number,
                                const std::string& who);

}  // namespace game
