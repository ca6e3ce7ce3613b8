#pragma once

namespace game {
// Registers the shared widgets and the stamina counter that scene files name.
void RegisterWidgetsComponents();
}  // namespace game
