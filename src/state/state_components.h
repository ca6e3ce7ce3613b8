#pragma once

namespace game {
// Registers the component types of the game state that scene files name.
void RegisterStateComponents();
}  // namespace game
