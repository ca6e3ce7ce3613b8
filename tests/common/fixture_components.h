#pragma once

namespace game {
// Component types that only the test fixture scenes under assets/scenes/fixtures use; the
// shipped game does not register them.
void RegisterFixtureComponents();
}  // namespace game
