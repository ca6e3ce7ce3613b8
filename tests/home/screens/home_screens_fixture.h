#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "common/game_content_test.h"
#include "home/screens/home_screens_components.h"
#include "platform/ads/ads.h"
#include "platform/prefs/prefs.h"
#include "platform/render/screen.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "state/game_manager.h"
#include "state/state_components.h"
#include "widgets/number_controller.h"
#include "widgets/widgets_components.h"

namespace game::test {

using Seed = std::map<std::string, std::variant<int, std::string>>;

// A home screen template under a reference canvas, with a game manager whose tables are the
// shipped ones and whose record is loaded from a chosen saved state, at a fixed local time.
class HomeScreensTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        RegisterStateComponents();
        RegisterWidgetsComponents();
        RegisterHomeScreensComponents();
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        sb::Screen::SetSize(540, 960);
        sb::Ads::Reset();
        GameManager::SetTextSource([](const std::string& address, auto done) {
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
    }
    void TearDown() override {
        GameContentTest::TearDown();
        GameManager::SetTextSource(nullptr);
        sb::Ads::Reset();
        sb::SystemInfo::SetLocaleOverride("");
    }

    // Builds the scene, writes `seed` to the store and loads the record, as the title would.
    // `extra` adds root objects (JSON, each followed by a comma).
    void Open(const std::string& templateName, const std::string& rootName, const Seed& seed = {},
              const std::string& extra = "") {
        std::string err;
        const std::string scene =
            R"({"objects":[{"name":"GameManager","components":[{"type":"GameManager"}]},)" + extra +
            R"({"name":"Canvas","components":[{"type":"Canvas"},)"
            R"({"type":"CanvasScaler","referenceResolution":[270,480]}],"children":[)"
            R"({"name":")" +
            rootName + R"(","template":")" + templateName + R"("}]}]})";
        ASSERT_TRUE(sb::World::LoadSceneFromText("Test", scene, &err)) << err;
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->LoadMasterData();
        for (const auto& [k, v] : seed) {
            if (auto* i = std::get_if<int>(&v))
                sb::Prefs::SetInt(k, *i);
            else
                sb::Prefs::SetString(k, std::get<std::string>(v));
        }
        gm->SaveDataLoad();
    }

    GameData& d() { return *gm->gameData; }
    static sb::GameObject* Obj(const std::string& path) {
        return sb::World::ActiveScene()->Find("Canvas/" + path);
    }
    template <class T>
    static T* Comp(const std::string& path) {
        sb::GameObject* o = Obj(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    static bool Shown(const std::string& path) {
        sb::GameObject* o = Obj(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    // The digits of a row, left to right, of the places that show ("" for none).
    static std::string Digits(const std::string& parent, std::initializer_list<const char*> names) {
        std::string s;
        for (const char* n : names) {
            sb::GameObject* o = Obj(parent + "/" + n);
            EXPECT_NE(o, nullptr) << parent << "/" << n;
            if (!o || !o->activeSelf()) continue;
            auto* num = o->GetComponent<NumberController>();
            s += num ? std::to_string(num->shown()) : "?";
        }
        return s;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    GameManager* gm = nullptr;
};

}  // namespace game::test
