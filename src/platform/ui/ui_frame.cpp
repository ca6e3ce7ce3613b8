/*
 * Connects the UI to the frame loop: pointer processing runs in the input step, and canvas
 * painting runs as the renderer's overlay callback. Install sets up these links and Uninstall
 * undoes them, apart from the type registration.
 */
#include "platform/ui/ui_frame.h"

#include <SDL.h>

#include "platform/input/internal/event_pump.h"
#include "platform/render/render.h"
#include "platform/render/sdl_context.h"
#include "platform/render/soft_blit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_painter.h"

namespace sb {

namespace {
// One static instance, so Install and Uninstall hand the same address to the system list.
UiFrame& Frame() {
    static UiFrame f;
    return f;
}
}  // namespace

void UiFrame::PollInput() {
    PointerDispatcher::Process();
}

void UiFrame::DrawCanvases() {
    UiPainter painter(SdlContext::renderer, SdlContext::resolveOnly);
    for (Canvas* cv : Canvas::RootsInDrawOrder()) {
        cv->Walk([&](const UiNode& n) {
            // Alpha already includes the groups above, so nothing under a node at 0 could show
            // either.
            if (n.alpha <= 0) return false;
            for (Graphic* g : *n.graphics)
                if (g->enabled()) g->Paint(painter, n);
            return true;
        });
    }
    // The last painted node may have left its clip on the renderer, where it would cut later
    // drawing.
    if (!painter.resolveOnly()) SetClip(SdlContext::renderer, nullptr);
}

void UiFrame::Install() {
    systems::Add(&Frame());
    render::SetOverlayPainter(&UiFrame::DrawCanvases);
    EventPump::SetTextFocus([]() -> TextEditing* { return InputField::Focused(); });
    RegisterUiComponents();
}

void UiFrame::Uninstall() {
    systems::Remove(&Frame());
    render::SetOverlayPainter(nullptr);
    EventPump::SetTextFocus(nullptr);
    PointerDispatcher::Reset();
}

}  // namespace sb
