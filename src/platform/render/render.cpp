#include "platform/render/render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/startup_clock.h"
#include "platform/core/system.h"
#include "platform/input/internal/event_pump.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_context.h"
#include "platform/render/soft_blit.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/ui_frame.h"

namespace sb::render {
namespace {

FrameRenderer& Frames() {
    static FrameRenderer f;
    return f;
}

std::string& Font() {
    static std::string f =
#ifdef SKYBAT_FONT_PATH
        SKYBAT_FONT_PATH;
#else
        "";
#endif
    return f;
}

// Whether a graphics device is there to run OpenGL on. Without one, Mesa rasterises GL on
// the CPU, slower than drawing by hand and with a large compiler in memory.
bool HasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // NVIDIA's driver, and WSL's GPU.
    for (const char* node : {"/dev/nvidia0", "/dev/dxg"})
        if (std::filesystem::exists(node, ec)) return true;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("card", 0) == 0 || n.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The window's events reach input in pixels, and a resize changes the screen's size.
void StartEvents() {
    EventPump::Start({[](Vec2 f) {
                          return Vec2{f.x * Screen::width(), f.y * Screen::height()};
                      },
                      [] { Frames().SyncScreenSize(); }});
}

}  // namespace

bool Init(bool headless, int width, int height) {
    if (SdlContext::renderer) {
        StartEvents();  // an engine reset drops its systems
        systems::Add(&Frames());
        UiFrame::Install();
        // The screen is the window's again, whatever size was set since.
        Frames().SyncScreenSize();
        return true;
    }
    SdlContext::headless = headless;
    const bool driverAsked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // One pointer: touches arrive as fingers, so the mouse events SDL makes from them are noise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error(Str("video start failed: ", SDL_GetError()));
        return false;
    }
    // Without a display SDL falls back to drawing where nobody sees it: a window that never
    // shows and a program that runs until killed.
    if (!headless && !driverAsked) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
            log::Error(
                "no display to open the window on: the game needs an X11 or Wayland display "
                "(DISPLAY or WAYLAND_DISPLAY); --headless runs without one");
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    startup::Mark("video");
    if (headless) {
        // No window to show: draw into a surface with the software renderer. Every frame is
        // really drawn, and presenting costs nothing.
        SdlContext::target = SDL_CreateRGBSurfaceWithFormat(
            0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888);
        if (SdlContext::target)
            SdlContext::renderer = SDL_CreateSoftwareRenderer(SdlContext::target);
    } else {
        // A renderer asked for by name (SDL_RENDER_DRIVER) is taken as asked.
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        bool software = asked ? SDL_strcasecmp(asked, "software") == 0 : !HasGpu();
        // Drawn by hand into the window's own framebuffer, not one SDL keeps in a GL texture
        // (unless that is asked for too).
        if (software)
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        SdlContext::window = SDL_CreateWindow(
            "skybat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
            std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!SdlContext::window) {
            log::Error(Str("window not created: ", SDL_GetError()));
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        startup::Mark("window");
        if (!software)
            SdlContext::renderer =
                SDL_CreateRenderer(SdlContext::window, -1, SDL_RENDERER_ACCELERATED);
        if (!SdlContext::renderer)
            SdlContext::renderer =
                SDL_CreateRenderer(SdlContext::window, -1, SDL_RENDERER_SOFTWARE);
        if (!SdlContext::renderer && software)
            SdlContext::renderer =
                SDL_CreateRenderer(SdlContext::window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!SdlContext::renderer) {
        log::Error(Str("renderer not created: ", SDL_GetError()));
        if (SdlContext::window) SDL_DestroyWindow(SdlContext::window);
        if (SdlContext::target) SDL_FreeSurface(SdlContext::target);
        SdlContext::window = nullptr;
        SdlContext::target = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    startup::Mark("renderer");
    ++SdlContext::epoch;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SdlContext::renderer, &info);
    SdlContext::software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ForgetDrawState();  // a new renderer may sit where the last one was
    SDL_SetRenderDrawBlendMode(SdlContext::renderer, SDL_BLENDMODE_BLEND);
    Frames().SyncScreenSize();
    SpriteCache::Clear();
    StartEvents();
    systems::Add(&Frames());
    UiFrame::Install();
    static bool exitHook = false;
    if (!exitHook) {
        exitHook = true;
        // Fonts are process-lifetime caches; close them on exit so leak checks stay clean. The
        // cache exists before the hook, so it is still alive when the hook runs.
        TextRasterizer::CachedCount();
        std::atexit([] { TextRasterizer::Clear(); });
    }
    log::Info(Str("render: ", Screen::width(), "x", Screen::height(), " with ", info.name,
                  headless ? " (headless)" : ""));
    return true;
}

void Shutdown() {
    if (!SdlContext::renderer) return;
    EventPump::Stop();
    systems::Remove(&Frames());
    Frames().SetSkipUnseen(false);
    UiFrame::Uninstall();
    SpriteCache::Clear();
    TextRasterizer::Clear();
    SDL_DestroyRenderer(SdlContext::renderer);
    SdlContext::renderer = nullptr;
    ForgetDrawState();
    SdlContext::software = false;
    ++SdlContext::epoch;
    if (SdlContext::window) SDL_DestroyWindow(SdlContext::window);
    if (SdlContext::target) SDL_FreeSurface(SdlContext::target);
    SdlContext::window = nullptr;
    SdlContext::target = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Initialized() {
    return SdlContext::renderer != nullptr;
}
bool Headless() {
    return SdlContext::headless;
}

void SetOverlayPainter(std::function<void()> paint) {
    Frames().SetOverlay(std::move(paint));
}

void RequestScreenshot(std::int64_t frame, const std::string& path) {
    Frames().Request(frame, path);
}

int FailedScreenshots() {
    return Frames().FailedShots();
}

int DropScreenshotRequests() {
    return Frames().DropRequests();
}

bool SaveScreenshot(const std::string& path) {
    Frames().Draw();
    return Frames().Capture(path);
}

void SetSkipUnseenFrames(bool on) {
    Frames().SetSkipUnseen(on);
}

void DrawFrame() {
    Frames().Draw();
    if (SdlContext::renderer) SDL_RenderPresent(SdlContext::renderer);
    TextRasterizer::EndFrame();
}

void DrawOnly() {
    Frames().Draw();
}

std::optional<Color> ReadPixel(int x, int y) {
    if (!SdlContext::renderer || x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height())
        return std::nullopt;
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(SdlContext::renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0)
        return std::nullopt;
    return Color{((px >> 16) & 0xFF) / 255.0f, ((px >> 8) & 0xFF) / 255.0f, (px & 0xFF) / 255.0f,
                 ((px >> 24) & 0xFF) / 255.0f};
}

int TextTextureCount() {
    return TextRasterizer::CachedCount();
}

float PixelScale() {
    return std::min(Screen::width() / kReferenceWidth, Screen::height() / kReferenceHeight);
}

Vec2 ReferenceToWindow(Vec2 ref) {
    float s = PixelScale();
    float ox = (Screen::width() - kReferenceWidth * s) / 2,
          oy = (Screen::height() - kReferenceHeight * s) / 2;
    return {ox + ref.x * s, oy + ref.y * s};
}

Vec2 WindowToReference(Vec2 w) {
    float s = PixelScale();
    float ox = (Screen::width() - kReferenceWidth * s) / 2,
          oy = (Screen::height() - kReferenceHeight * s) / 2;
    return {(w.x - ox) / s, (w.y - oy) / s};
}

void SetFontPath(const std::string& path) {
    Font() = path;
    TextRasterizer::Clear();
    SpriteCache::Clear();
}

const std::string& FontPath() {
    return Font();
}

}  // namespace sb::render
