#pragma once

namespace game {
// Registers the match interface components that scene files name.
void RegisterMatchUiComponents();
}  // namespace game
