#pragma once

// Private to the render module.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/system.h"

namespace sb {

// The window's part of each frame: platform events to input at the start, drawing (world, then
// overlay canvases), requested screenshots and presenting near the end.
class FrameRenderer : public FrameSystem {
  public:
    void PollInput() override;
    void Render() override;

    // World then canvases into the back buffer.
    void Draw();
    bool Capture(const std::string& path);
    void Request(std::int64_t frame, std::string path) {
        shots_.emplace_back(frame, std::move(path));
    }
    // Follows the drawable size (resizes).
    void SyncScreenSize();

  private:
    void DrawWorld();
    void DrawCanvases();
    std::vector<std::pair<std::int64_t, std::string>> shots_;
    std::int64_t primaryFinger_ = -1;
};

}  // namespace sb
