#pragma once

namespace game {
// Registers the match components that scene files name.
void RegisterMatchComponents();
}  // namespace game
