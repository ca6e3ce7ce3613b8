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

void RegisterUiComponents() {
    registry::Register<AdScreenView>("AdScreenView");
    registry::Register<Canvas>("Canvas");
    registry::Register<CanvasScaler>("CanvasScaler");
    registry::Register<RectTransform>("RectTransform");
    registry::Register<Image>("Image");
    registry::Register<Text>("Text");
    registry::Register<Button>("Button");
    registry::Register<Slider>("Slider");
    registry::Register<ScrollView>("ScrollView");
    registry::Register<InputField>("InputField");
    registry::Register<CanvasGroup>("CanvasGroup");
    registry::Register<PointerClick>("PointerClick");
    registry::Register<LayoutGroup>("LayoutGroup");
    registry::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace sb
