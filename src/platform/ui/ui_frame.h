#pragma once

#include "platform/core/system.h"

namespace sb {

// The UI's part of each frame: once the frame's input is read, the pointer goes to the controls;
// when the frame is drawn, the canvases go over the world.
class UiFrame : public FrameSystem {
  public:
    void PollInput() override;

    // Draws the active root canvases, back to front, into the renderer.
    static void DrawCanvases();

    // Joins the frame after the window's system (again after an engine reset), takes the
    // renderer's overlay and registers the UI types.
    static void Install();
    static void Uninstall();
};

}  // namespace sb
