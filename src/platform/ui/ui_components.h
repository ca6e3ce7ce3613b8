#pragma once

namespace sb {

// Registers the scene type names of the UI components: Canvas, CanvasScaler, RectTransform,
// Image, Text, Button, Slider, ScrollView, InputField, CanvasGroup, PointerClick, AdScreenView,
// LayoutGroup, ContentSizeFitter.
void RegisterUiComponents();

}  // namespace sb
