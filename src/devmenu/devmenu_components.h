#pragma once

namespace game {

// The developer menu's scene components (developer builds only).
void RegisterDevMenuComponents();

}  // namespace game
