#pragma once

#include <string>

#include "platform/core/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/render_fixture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_table.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer_dispatcher.h"

// A headless window at 540 x 960 with the UI types, and pointer helpers that go through the
// engine's frame like real input.
class UiTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        sb::PointerDispatcher::Reset();
    }
    void TearDown() override {
        sb::Engine::SetFrameStartHook(nullptr);
        RenderTest::TearDown();
    }

    void Scene(const std::string& objectsJson) {
        std::string err;
        ASSERT_TRUE(sb::World::LoadSceneFromText("ui", "{\"objects\":" + objectsJson + "}", &err))
            << err;
    }
    static void Step(std::function<void()> feed) {
        sb::Engine::SetFrameStartHook(std::move(feed));
        Frames(1);
        sb::Engine::SetFrameStartHook(nullptr);
    }
    static void Press(sb::Vec2 p) {
        Step([p] { sb::InputFeed::Press(p); });
    }
    static void Move(sb::Vec2 p) {
        Step([p] { sb::InputFeed::Move(p); });
    }
    static void Release(sb::Vec2 p) {
        Step([p] { sb::InputFeed::Release(p); });
    }
    // Reference coordinates (270 x 480, origin top left), as the runner's script gives them.
    static void Tap(sb::Vec2 ref) {
        sb::Vec2 w = sb::render::ReferenceToWindow(ref);
        Press(w);
        Release(w);
    }
    static void Drag(sb::Vec2 from, sb::Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        Release(to);
    }
};

// An object of the active scene by path, active or not.
inline sb::GameObject* Obj(const std::string& path) {
    return sb::World::ActiveScene()->Find(path);
}

// A canvas of the reference size, centred anchors; `children` is a JSON list.
inline std::string CanvasJson(const std::string& children, int order = 0,
                              const std::string& name = "Canvas") {
    return "{\"name\":\"" + name +
           "\",\"components\":[{\"type\":\"Canvas\",\"sortingOrder\":" + std::to_string(order) +
           "},{\"type\":\"CanvasScaler\",\"referenceResolution\":[270,480]}],\"children\":" +
           children + "}";
}
