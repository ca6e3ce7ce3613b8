#include "platform/core/startup_clock.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

using namespace sb;

TEST(StartupClock, TheFirstShownFrameReportsTheStepsOnceInLineThenBeside) {
    log::SetQuiet(true);
    startup::Mark("video");
    startup::MarkAside("stores");
    startup::Mark("renderer");
    std::string line = startup::FirstFrameShown();
    log::SetQuiet(false);
    auto at = [&](const char* s) { return line.find(s); };
    ASSERT_NE(at("video "), std::string::npos) << line;
    EXPECT_LT(at("video "), at("renderer "));
    EXPECT_LT(at("renderer "), at("first frame "));
    EXPECT_LT(at("first frame "), at("shown after "));
    // The step beside is told with the time it ended, after the total.
    EXPECT_GT(at("stores beside, done at "), at("shown after ")) << line;
    EXPECT_GT(startup::Elapsed(), 0);
    // Later steps and frames tell nothing more.
    startup::Mark("late");
    EXPECT_EQ(startup::FirstFrameShown(), "");
}
