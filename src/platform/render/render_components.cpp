#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/pixel_snap.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_components.h"

namespace sb {

void RegisterRenderComponents() {
    registry::Register<Camera>("Camera");
    registry::Register<SpriteRenderer>("SpriteRenderer");
    registry::Register<PixelSnap>("PixelSnap");
    RegisterUiComponents();
}

}  // namespace sb
