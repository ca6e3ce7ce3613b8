#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/fixture_components.h"
#include "common/game_content_test.h"
#include "game_components.h"
#include "platform/core/trace.h"
#include "platform/render/text_table.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "widgets/number_controller.h"

namespace game::test {

// The game's components over an empty scene, with the run's trace kept in a scratch file so
// the boards' beeps can be counted frame by frame.
class ResultTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        sb::TextTable::Reload();
        game::RegisterComponents();
        game::RegisterFixtureComponents();
        sb::World::NewEmptyScene("Result");
        char tmpl[] = "/tmp/skybat-result-XXXXXX";
        dir_ = mkdtemp(tmpl);
        sb::trace::Open(dir_ + "/trace.jsonl");
    }
    void TearDown() override {
        sb::trace::Close();
        sb::Time::SetTimeScale(1);
        GameContentTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static sb::GameObject* Instantiate(const std::string& name) {
        sb::GameObject* o = sb::World::Instantiate(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }

    // Clip names of the result effects played so far.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        std::ifstream f(dir_ + "/trace.jsonl");
        for (std::string line; std::getline(f, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == "se") out.push_back(j["clip"]);
        }
        return out;
    }
    int CountSounds(const std::string& clip) const {
        int n = 0;
        for (const auto& s : Sounds()) n += s == clip;
        return n;
    }

  public:
    // What a row of digit places shows, highest first; separators show as ",".
    static std::string Shown(sb::GameObject* root, const std::vector<std::string>& highFirst) {
        std::string s;
        for (const auto& p : highFirst) {
            sb::GameObject* o = root->FindDeep(p);
            if (!o || !o->activeSelf()) continue;
            if (p.find("Comma") != std::string::npos) {
                s += ',';
                continue;
            }
            const int d = o->GetComponent<NumberController>()->shown();
            s += d < 0 ? '?' : static_cast<char>('0' + d);
        }
        return s;
    }

  protected:
    std::string dir_;
};

inline const std::vector<std::string> kCoinPlaces = {
    "CoinNum1000000000", "CoinNumComma1b", "CoinNum100000000", "CoinNum10000000", "CoinNum1000000",
    "CoinNumComma1m",    "CoinNum100000",  "CoinNum10000",     "CoinNum1000",     "CoinNumComma1t",
    "CoinNum100",        "CoinNum10",      "CoinNum1"};
inline const std::vector<std::string> kScorePlaces = {
    "HighScoreNum100m", "HighScoreNum10m", "HighScoreNum1m", "HighScoreNumComma1m",
    "HighScoreNum100t", "HighScoreNum10t", "HighScoreNum1t", "HighScoreNumComma1t",
    "HighScoreNum100",  "HighScoreNum10",  "HighScoreNum1"};
inline const std::vector<std::string> kCounterPlaces = {"Num100", "Num10", "Num1"};

}  // namespace game::test
