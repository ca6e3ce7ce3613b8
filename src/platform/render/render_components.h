#pragma once

namespace sb {

// Registers the scene type names of the render components (Camera, SpriteRenderer, PixelSnap);
// the UI registers its own (RegisterUiComponents, also when its frame system is installed).
void RegisterRenderComponents();

}  // namespace sb
