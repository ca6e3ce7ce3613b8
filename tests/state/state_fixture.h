#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/system_info.h"
#include "state/game_manager.h"

namespace game::test {

// A bat table whose bat b at level L has HP hp(b) x L, attack 10 L, critical power 1.5.
inline std::string BatTableText(int hp = 100) {
    std::string s = "header";
    for (int id = 1; id <= 13; ++id) {
        s += "\n" + std::to_string(id) + ",bat," + std::to_string(id * 100);
        for (int l = 1; l <= 10; ++l) s += "," + std::to_string(hp * l);
        for (int l = 1; l <= 10; ++l) s += "," + std::to_string(10 * l);
        for (int l = 1; l <= 10; ++l) s += ",1.5";
        s += ",2,1000";
        for (int i = 0; i < 27; ++i) s += ",100";
    }
    return s;
}

// A manager outside any scene, on an empty in-memory store, at a fixed local time, whose
// tables come from `texts` (else the shipped files) as soon as they are asked for.
class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::log::SetQuiet(true);
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR});
        sb::Prefs::OpenInMemory();
        sb::Prefs::DeleteAll();
        sb::SystemInfo::SetLocaleOverride("en_US");
        sb::Clock::SetVirtual(sb::Clock::FromLocal({2026, 12, 26, 9, 0, 0}));
        GameManager::SetTextSource([this](const std::string& address, auto done) {
            if (auto it = texts.find(address); it != texts.end()) return done(true, it->second);
            if (failing.count(address)) {
                sb::log::Error("cannot load " + address);
                return done(false, "");
            }
            std::string text;
            bool ok = sb::paths::ReadText(address, text);
            done(ok, text);
        });
        gm = std::make_unique<GameManager>();
    }
    void TearDown() override {
        gm.reset();
        GameManager::SetTextSource(nullptr);
        sb::SystemInfo::SetLocaleOverride("");
    }

    void Load() {
        gm->LoadMasterData();
        gm->SaveDataLoad();
    }
    GameData& d() { return *gm->gameData; }
    static std::string Str(const std::string& key) { return sb::Prefs::GetString(key, "<none>"); }
    static std::string NowText() { return sb::Clock::FormatIso(sb::Clock::Now()); }

    std::map<std::string, std::string> texts;
    std::set<std::string> failing;
    std::unique_ptr<GameManager> gm;
};

}  // namespace game::test
