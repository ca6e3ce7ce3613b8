/*
 * Gives render tests a freshly set up engine with a headless screen of fixed size, an empty sprite
 * cache and a fixed language.
 */
#pragma once

#include "platform/core/engine_fixture.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_table.h"

// An engine with the headless window (540 x 960, software renderer) and the render types.
class RenderTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sb::RegisterRenderComponents();
        ASSERT_TRUE(sb::render::Init(true));
        sb::Screen::SetSize(540, 960);
        sb::SpriteCache::Clear();
        sb::SetLanguage(1);
    }
    void TearDown() override {
        // Undoes any font path a test has set, so it cannot leak into the next.
        sb::render::SetFontPath(SKYBAT_FONT_PATH);
        EngineTest::TearDown();
    }
    // The tolerance applies to each channel separately; alpha is ignored.
    static bool Near(sb::Color c, float r, float g, float b, float tol = 0.06f) {
        return std::abs(c.r - r) < tol && std::abs(c.g - g) < tol && std::abs(c.b - b) < tol;
    }
};
