#pragma once

#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace sb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Value animations of UI properties; each is killed silently with its component.
namespace ui {
TweenRef Fade(Graphic* g, float endAlpha, float duration);
TweenRef Fade(CanvasGroup* g, float endAlpha, float duration);
TweenRef Fill(Image* img, float endAmount, float duration);
TweenRef AnchorMove(RectTransform* rt, Vec2 endPosition, float duration);
}  // namespace ui

}  // namespace sb
