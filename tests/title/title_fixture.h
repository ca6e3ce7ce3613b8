#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/game_content_test.h"
#include "game_components.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/render/text_table.h"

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
class TitlePartsTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::TextTable::Reload();
        sb::InputFeed::Reset();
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
        sb::InputFeed::Reset();
        GameContentTest::TearDown();
    }

    // A press in one frame, released before the next.
    static void Tap() {
        sb::InputFeed::Press({10, 10});
        Frames(1);
        sb::InputFeed::Release({10, 10});
    }

    nlohmann::json doc;
};

}  // namespace game::test
