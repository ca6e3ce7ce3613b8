#pragma once

namespace sb {

// Registers the scene type names of the render components (Camera, SpriteRenderer, PixelSnap)
// and, through RegisterUiComponents, of the UI components drawn with them.
void RegisterRenderComponents();

}  // namespace sb
