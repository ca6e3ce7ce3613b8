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

// The back key pauses only a match that could be paused from its button, and a second press
// resumes; during bat selection and on the way home it does nothing.
TEST_F(MatchRunTest, BackKeyPausesOnlyAPausableMatch) {
    Save({{"firstPlay", 1}});
    Trace t = Run(520,
                  "60 back\n"
                  "120 click ButtonPlayBall\n"
                  "250 back\n"
                  "300 back\n"
                  "340 click ButtonPause\n"
                  "400 click ButtonHome\n"
                  "405 back\n");
    Trace pauses = All(t, "match_pause");
    ASSERT_EQ(pauses.size(), 3u);
    EXPECT_EQ(pauses[0]["frame"], 250);
    EXPECT_EQ(pauses[0]["paused"], true);
    EXPECT_EQ(pauses[1]["frame"], 300);
    EXPECT_EQ(pauses[1]["paused"], false);
    EXPECT_EQ(pauses[2]["frame"], 341);  // a click lands on its release
    EXPECT_EQ(pauses[2]["paused"], true);
    EXPECT_GT(FrameOf(t, "scene", {{"name", "MapScene"}}), 400);
}

}  // namespace
}  // namespace game::test
