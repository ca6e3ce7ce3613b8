#include "match_fixture.h"
#include "platform/render/text_table.h"

namespace game::test {
namespace {

// The first match after the first launch goes straight into stage 1 with bat 1.
TEST_F(MatchRunTest, FirstMatchSkipsTheBatSelection) {
    Save({{"lastStage", 4}, {"lastBat", 2}}, {{"batList", "1,1,0,0,0,0,0,0,0,0,1,1,0"}});
    Trace t = Run(200);
    auto start = All(t, "match_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_LT(start[0]["frame"].get<int>(), 10);  // no selection to pass
    EXPECT_EQ(start[0]["stage"], 1);
    EXPECT_EQ(start[0]["bat"], 1);
    EXPECT_TRUE(All(t, "pref", {{"key", "playingIsBatSelect"}, {"value", 1}}).empty());
}

// Started straight on the match, the texts speak the device's language as on the title, not
// whatever language the text table was left in.
TEST_F(MatchRunTest, DirectStartSpeaksTheDevicesLanguage) {
    struct Case {
        const char* locale;
        int language;
    };
    const Case cases[] = {{"en_US", 1}, {"ko_KR", 3}, {"ja_JP", 0}, {"zh_TW", 4}};
    for (const Case& c : cases) {
        sb::SystemInfo::SetLocaleOverride(c.locale);
        sb::SetLanguage(c.language == 0 ? 1 : 0);
        Run(5);
        EXPECT_EQ(sb::Language(), c.language) << c.locale;
    }
}

// The back key pauses a match that could be paused from its button and the bat selection, and
// a second press resumes; the selection's pause window leads home. The result panels and the way
// home ignore it: leaving from the result would skip saving its coin bonus.
TEST_F(MatchRunTest, BackKeyPausesTheSelectionAndAPausableMatchButNotTheResult) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> saved;
        std::string script;
        std::vector<std::pair<int, bool>> pauses;
        bool home;  // the home scene loads
    };
    const Case cases[] = {
        {"the selection, then the match",
         {{"firstPlay", 1}},
         "60 back\n90 back\n120 click ButtonPlayBall\n250 back\n300 back\n"
         "340 click ButtonPause\n400 click ButtonHome\n405 back\n",
         // a click lands on its release
         {{60, true}, {90, false}, {250, true}, {300, false}, {341, true}},
         true},
        {"home from the selection",
         {{"firstPlay", 1}},
         "60 back\n100 click UiWindow/WindowPause/ButtonHome\n",
         {{60, true}},
         true},
        {"the parallel selection",
         {{"firstPlay", 1}, {"firstPlayParallel", 1}, {"isParallel", 1}, {"parallelLastStage", 1}},
         "60 back\n100 click UiWindow/WindowPause/ButtonHome\n",
         {{60, true}},
         true},
        {"a challenge run's selection",
         {{"firstPlay", 1}, {"lastStage", 11}},
         "60 back\n90 back\n",
         {{60, true}, {90, false}},
         false},
        {"the result panels",
         {{"firstPlay", 1}},
         "120 click ButtonPlayBall\non match_end +200 back\non match_end +500 back\n",
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "data");
        Save(c.saved);
        const bool result = c.script.find("match_end") != std::string::npos;
        Trace t = Run(result ? 3700 : 520, c.script);
        std::vector<std::pair<int, bool>> pauses;
        for (const auto& l : All(t, "match_pause")) pauses.push_back({l["frame"], l["paused"]});
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(FrameOf(t, "scene", {{"name", "MapScene"}}) > 0, c.home);
        const Trace modes = All(t, "pref", {{"key", "lastPlayMode"}});
        if (c.home) {
            EXPECT_TRUE(!modes.empty() && modes.back()["value"] == 0);
        }
        if (result) {
            EXPECT_EQ(All(t, "match_end").size(), 1u);
        }
    }
}

}  // namespace
}  // namespace game::test
