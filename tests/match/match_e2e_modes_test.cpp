#include "match_fixture.h"

namespace game::test {
namespace {

// Modes that are not playable yet say so and lead home instead of starting a match.
TEST_F(MatchRunTest, UnbuiltModesShowTheirNoticeAndGoHome) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> saved;
        const char* key;
    } cases[] = {
        {"challenge stage", {{"firstPlay", 1}, {"lastStage", 11}}, "match.notice_challenge"},
        {"revenge run", {{"firstPlay", 1}, {"isRevenge3", 1}}, "match.notice_revenge"},
        {"parallel world", {{"firstPlay", 1}, {"isParallel", 1}}, "match.notice_parallel"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Save(c.saved);
        Trace t = Run(300);
        int notice = FrameOf(t, "match_notice", {{"key", c.key}});
        EXPECT_GE(notice, 0) << c.what;
        int home = FrameOf(t, "scene", {{"name", "MapScene"}});
        EXPECT_GT(home, notice) << c.what;
        EXPECT_TRUE(All(t, "match_start").empty()) << c.what;
    }
}

}  // namespace
}  // namespace game::test
