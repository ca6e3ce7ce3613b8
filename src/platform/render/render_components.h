#pragma once

namespace sb {

// Registers the scene type names of the render and UI components: Camera, SpriteRenderer,
// PixelSnap, Canvas, CanvasScaler, RectTransform, Image, Text, Button, Slider, ScrollView,
// InputField, CanvasGroup, PointerClick.
void RegisterRenderComponents();

}  // namespace sb
