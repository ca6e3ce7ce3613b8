#pragma once

// Private to the render module.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/system.h"

namespace sb {

class Camera;

// The window's part of each frame near its end: drawing (the world, then the overlay), requested
// screenshots and presenting.
class FrameRenderer : public FrameSystem {
  public:
    void Render() override;

    // World then overlay into the back buffer.
    void Draw();
    // The lookups of Draw without drawing: sprites and texts still resolve (and their faults are
    // logged) in the frame they would have been drawn.
    void Resolve();
    // Frames no screenshot asks for are only resolved (headless runs: nobody sees them).
    // Until a frame is drawn its sprites are sizes only.
    void SetSkipUnseen(bool on);
    void SetOverlay(std::function<void()> paint) { overlay_ = std::move(paint); }
    bool Capture(const std::string& path);
    void Request(std::int64_t frame, std::string path) {
        shots_.emplace_back(frame, std::move(path));
    }
    // Requested screenshots that could not be written.
    int FailedShots() const { return failedShots_; }
    int DropRequests() {
        int n = static_cast<int>(shots_.size());
        shots_.clear();
        return n;
    }
    // Follows the drawable size (resizes).
    void SyncScreenSize();

  private:
    void DropSpritesOfLeftScenes();
    // The main camera covers every pixel of the screen.
    static bool CameraFillsScreen(const Camera* cam);
    void DrawWorld(Camera* cam, bool resolveOnly);
    std::vector<std::pair<std::int64_t, std::string>> shots_;
    int failedShots_ = 0;
    std::function<void()> overlay_;
    const void* drawnScene_ = nullptr;  // the active scene the last frame drew
    bool skipUnseen_ = false;
};

}  // namespace sb
