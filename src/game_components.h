#pragma once

namespace game {
// Registers every game component type that scene files name.
void RegisterComponents();
}  // namespace game
