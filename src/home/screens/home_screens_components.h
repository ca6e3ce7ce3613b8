#pragma once

namespace game {
// Registers the home screens components that scene files name.
void RegisterHomeScreensComponents();
}  // namespace game
