#pragma once

namespace game {
// Registers the home shell's components that scene files name.
void RegisterHomeShellComponents();
}  // namespace game
