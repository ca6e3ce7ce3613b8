#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace sb::render {

inline constexpr float kReferenceWidth = 270;
inline constexpr float kReferenceHeight = 480;

// Opens the window (resizable) and the renderer, and joins the engine's frame. Headless runs
// have no window: SDL's software renderer draws every frame into a surface of that size.
bool Init(bool headless, int width = 540, int height = 960);
void Shutdown();
bool Initialized();
bool Headless();

// Drawn over the world in every picture (the UI's canvases).
void SetOverlayPainter(std::function<void()> paint);

// Writes the picture of that frame (Time::frameCount() while it is drawn) as a PNG.
void RequestScreenshot(std::int64_t frame, const std::string& path);
// Requested screenshots that could not be written since the program started.
int FailedScreenshots();
// Forgets the requests not taken yet; returns how many there were.
int DropScreenshotRequests();
// Draws the current scene now and writes it (tests, tools); false when it could not be written.
bool SaveScreenshot(const std::string& path);

// Headless runs: frames that no screenshot asks for are not drawn (their sprites and texts are
// still looked up, so faults are logged in the same frame). Off by default.
void SetSkipUnseenFrames(bool on);

// Draws one frame of the current world without the engine loop (tests, benchmarks).
void DrawFrame();
// Draws the current world into the back buffer without presenting it, and reads one pixel of it
// (tests); empty without a renderer or outside the window.
void DrawOnly();
std::optional<Color> ReadPixel(int x, int y);
// Text textures alive now (tests, benchmarks): those of the labels drawn lately.
int TextTextureCount();

// Pixels per reference unit the sprites are rasterised at: the reference screen fitted inside
// the window.
float PixelScale();
// 270 x 480 reference coordinates (origin top left) to window pixels and back, through the
// reference screen centred in the window.
Vec2 ReferenceToWindow(Vec2 ref);
Vec2 WindowToReference(Vec2 window);

// The font for labels and text images (tests point it elsewhere to check a missing font).
void SetFontPath(const std::string& path);
const std::string& FontPath();

}  // namespace sb::render
