/*
 * Puts the render components into one registry list labelled with the module's path, only when the
 * function is called.
 */
#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/pixel_snap.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"

namespace sb {

void RegisterRenderComponents() {
    registry::List list("platform/render");
    list.Add<Camera>();
    list.Add<SpriteRenderer>();
    list.Add<PixelSnap>();
}

}  // namespace sb
