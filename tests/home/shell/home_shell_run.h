#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "home/screens/fixture_run.h"

namespace game::test {

// The program from its title into the home scene, played through the footer, the windows and
// the back key as a player would.
class HomeShellRun : public FixtureRun {
  protected:
    void Save(const std::map<std::string, std::string>& texts,
              const std::map<std::string, int>& ints) {
        sb::Prefs::Open((dir / "data").string());
        sb::Prefs::SetInt("firstPlay", 1);
        sb::Prefs::SetInt("numShowTutorial", 3);
        for (const auto& [k, v] : texts) sb::Prefs::SetString(k, v);
        for (const auto& [k, v] : ints) sb::Prefs::SetInt(k, v);
        sb::Prefs::Close();
    }
    int Home(const std::string& script, int frames,
             std::vector<std::pair<std::int64_t, std::string>> shots = {}) {
        const int rc =
            Play("TitleScene", script, frames, "2026-12-26T09:00:00", ads, std::move(shots));
        for (const auto& j : Events("error")) ADD_FAILURE() << j.dump();
        return rc;
    }
    int FrameOf(const std::string& event, const std::string& key, const std::string& value,
                int nth = 0) const {
        for (const auto& j : trace)
            if (j["event"] == event && j.contains(key) && j[key] == value && nth-- == 0)
                return j["frame"].get<int>();
        return -1;
    }
    // The `--ads` outcome of the next runs ("" lets the shown advertisement decide).
    std::string ads;
    int LastFrame() const { return trace.empty() ? -1 : trace.back()["frame"].get<int>(); }
    // A line that acts `frames` after the home scene has come.
    static std::string After(int frames, const std::string& verb) {
        return "on scene name=MapScene +" + std::to_string(frames) + " " + verb + "\n";
    }
};

constexpr const char* kFooter = "UiHud/SafeArea/Fotter/";

}  // namespace game::test
