/*
 * Adds the UI component types to the scene registry in one list.
 */
#include "platform/ui/ui_components.h"

#include "platform/scene/registry.h"
#include "platform/ui/ad_screen_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_click.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace sb {

// Both UiFrame::Install and OpenServices call this, so it has to bear being repeated. OpenServices
// clears the registry's refusals beforehand and fails the run if any exist afterwards, so a type
// added here that gets refused stops the program from starting.
void RegisterUiComponents() {
    registry::List list("platform/ui");
    list.Add<AdScreenView>();
    list.Add<Canvas>();
    list.Add<CanvasScaler>();
    list.Add<RectTransform>();
    list.Add<Image>();
    list.Add<Text>();
    list.Add<Button>();
    list.Add<Slider>();
    list.Add<ScrollView>();
    list.Add<InputField>();
    list.Add<CanvasGroup>();
    list.Add<PointerClick>();
    list.Add<LayoutGroup>();
    list.Add<ContentSizeFitter>();
}

}  // namespace sb
