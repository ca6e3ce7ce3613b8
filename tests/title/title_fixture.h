#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/anim/clip.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/input/input.h"
#include "platform/render/render_components.h"
#include "platform/render/text_table.h"
#include "platform/scene/world.h"

namespace game::test {

inline nlohmann::json TitleSceneDoc() {
    std::string text;
    EXPECT_TRUE(sb::paths::ReadText("scenes/TitleScene.json", text));
    return nlohmann::json::parse(text);
}

// First object of that name anywhere in a scene document.
inline const nlohmann::json* FindInDoc(const nlohmann::json& objects, const std::string& name) {
    for (const auto& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (auto* f = FindInDoc(o["children"], name)) return f;
    }
    return nullptr;
}

// The shipped title scene's opening and transition objects, without the managers and the
// title flow, so each piece can be driven frame by frame.
class TitlePartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
        sb::clips::ClearCache();
        sb::TextTable::Reload();
        sb::Input::Reset();
        sb::Engine::RegisterCoreComponents();
        sb::RegisterRenderComponents();
        game::RegisterComponents();
        doc = TitleSceneDoc();
        nlohmann::json objs = nlohmann::json::array();
        for (const auto& o : doc["objects"])
            if (o["name"] == "OpAnimation" || o["name"] == "Ui" || o["name"] == "FrontCanvas")
                objs.push_back(o);
        nlohmann::json scene = {{"name", "TitleParts"}, {"objects", objs}};
        std::string err;
        ASSERT_TRUE(sb::World::LoadSceneFromText("TitleParts", scene.dump(), &err)) << err;
        Frames(1);
    }
    void TearDown() override {
        sb::Input::Reset();
        sb::Engine::Reset();
        sb::clips::ClearCache();
        sb::log::SetQuiet(false);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }
    // A press in one frame, released before the next.
    static void Tap() {
        sb::Input::Press({10, 10});
        Frames(1);
        sb::Input::Release({10, 10});
    }

    nlohmann::json doc;
};

}  // namespace game::test
