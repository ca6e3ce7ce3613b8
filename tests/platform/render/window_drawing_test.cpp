/*
 * Draws one scene twice, first with the fixture's renderer and then in a window on SDL's software
 * driver, and compares the bytes of the two saved screenshots. The scene is built once and
 * outlives the change of renderer, so the two pictures differ only in how they were drawn.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "render_fixture.h"

using namespace sb;

namespace {

std::string Picture(const std::string& path) {
    EXPECT_TRUE(render::SaveScreenshot(path));
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

// A window drawn by SDL's software renderer takes the same hand-made blits as a headless run,
// into the window's own framebuffer: the picture is the headless one, pixel for pixel.
TEST_F(RenderTest, ASoftwareWindowDrawsTheHeadlessPicture) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("skybat_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    World::CreateObject("Cam")->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
        GameObject* o = World::CreateObject("Button" + std::to_string(i));
        // For i = 0, 1, 2 the buttons stand at (-30, -50), (0, 0) and (30, 50).
        o->transform().localPosition = {float(i * 30 - 30), float(i * 50 - 50), 0};
        o->AddComponent<SpriteRenderer>()->SetSprite("ui/button_main");
    }
    GameObject* canvas = World::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* l = World::CreateObject("Label", canvas);
    l->AddComponent<RectTransform>()->SetSizeDelta({120, 20});
    Text* label = l->AddComponent<Text>();
    label->SetText("Home run");
    label->SetOutline(true);
    std::string headless = Picture((dir / "headless.png").string());

    render::Shutdown();
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // The driver variable must be in the environment during this call, and goes right after it so
    // that later renderers are not bound to it.
    bool windowed = render::Init(false, 540, 960);
    ::unsetenv("SDL_RENDER_DRIVER");
    std::string window = windowed ? Picture((dir / "window.png").string()) : "";
    render::Shutdown();
    // The headless renderer and the folder are dealt with before the check of the window, because
    // a failing ASSERT returns at once.
    ASSERT_TRUE(render::Init(true, 540, 960));
    fs::remove_all(dir);
    ASSERT_TRUE(windowed);
    EXPECT_EQ(window, headless);
}
