#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/clip.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/loop/internal/engine.h"
#include "platform/render/render_components.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

// A fresh engine over the game's own content, with the engine's and the renderer's component
// types registered; the game's fixtures add their own types and objects on top.
class GameContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
        // The catalog is read once from the roots of its first use: a fixture that adds roots
        // (the generated sounds) must not get one an earlier test read without them.
        sb::Assets::Reset();
        sb::clips::ClearCache();
        sb::Engine::RegisterCoreComponents();
        sb::RegisterRenderComponents();
        sb::RegisterUiComponents();
    }
    void TearDown() override {
        sb::Engine::Reset();
        sb::clips::ClearCache();
        sb::log::SetQuiet(false);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }
    // An object's rectangle in its canvas's units (rotation ignored).
    static sb::Rect CanvasRect(const sb::GameObject* o) {
        const sb::RectLayout l = o->GetComponent<sb::RectTransform>()->Layout();
        const sb::Vec2 a = l.toCanvas.Apply({l.local.x, l.local.y});
        const sb::Vec2 b = l.toCanvas.Apply({l.local.xMax(), l.local.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Overlap(const sb::Rect& a, const sb::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};
