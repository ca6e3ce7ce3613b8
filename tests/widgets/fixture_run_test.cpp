#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/fixture_components.h"
#include "common/headless_run.h"

namespace game::test {
namespace {

class WidgetFixtureRun : public HeadlessRun {
  protected:
    WidgetFixtureRun() : HeadlessRun("widgets") {}
};

// The widgets' fixture scene as a player's run: the stamina counter credits an absence in the
// background, and nothing in the scene logs a failure.
TEST_F(WidgetFixtureRun, StaminaCreditsTheAbsenceAndTheSceneRunsClean) {
    namespace fs = std::filesystem;
    sb::RunOptions o = Options(120,
                               "40 pause\n41 clock +1000\n42 resume\n60 click "
                               "Canvas/Toggle/ToggleOn\n70 click Canvas/Fukidashi/ButtonAd\n");
    o.scene = "fixtures/shared_widgets";
    o.clock = kRunClock;
    o.screenshots = {{100, (dir / "shot.png").string()}};
    ASSERT_EQ(Play(o, [] { game::RegisterFixtureComponents(); }), 0);

    std::vector<std::pair<long long, int>> stamina;  // frame, value
    std::vector<std::string> errors;
    for (const auto& j : trace) {
        if (j["event"] == "error") errors.push_back(j.dump());
        if (j["event"] == "pref" && j["key"] == "stamina")
            stamina.emplace_back(j["frame"].get<long long>(), j["value"].get<int>());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_FALSE(stamina.empty());
    EXPECT_EQ(stamina.front().second, 3);
    // 1000 s away: one whole period and a remainder smaller than the countdown.
    EXPECT_EQ(stamina.back().first, 42);
    EXPECT_EQ(stamina.back().second, 4);
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

}  // namespace
}  // namespace game::test
