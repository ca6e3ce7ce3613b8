#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"

// A fresh engine, a scratch data folder and a trace file read back as JSON.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sb::Engine::Reset();
        sb::log::SetQuiet(true);
        char tmpl[] = "/tmp/skybat-services-XXXXXX";
        dir = mkdtemp(tmpl);
        tracePath = dir + "/trace.jsonl";
        sb::trace::Open(tracePath);
    }
    void TearDown() override {
        sb::trace::Close();
        sb::Engine::Reset();
        sb::log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

  public:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) sb::Engine::Frame(1.0 / 60.0);
    }

    // Trace lines so far whose "event" is `event` (all when empty).
    std::vector<nlohmann::json> Trace(const std::string& event = "") const {
        std::vector<nlohmann::json> out;
        std::ifstream f(tracePath);
        std::string line;
        while (std::getline(f, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && (event.empty() || j.value("event", "") == event))
                out.push_back(j);
        }
        return out;
    }

    std::string dir, tracePath;
};

// The store's tests: its file in the scratch folder, closed after each test.
class PrefsFileTest : public ServicesTest {
  protected:
    void TearDown() override {
        sb::Prefs::Close();
        ServicesTest::TearDown();
    }

  public:
    std::string File() const { return dir + "/prefs.sqlite3"; }
};
