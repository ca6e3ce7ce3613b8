#pragma once

namespace game {
// Registers the component types of the title scene that scene files name.
void RegisterTitleComponents();
}  // namespace game
