/*
 * Checks that an event goes both to a line of analytics.jsonl in the opened folder and to the
 * trace, and that the trace goes on when the file cannot be written. Lines parses the file line by
 * line, so malformed JSON makes a test fail by exception.
 */
#include "platform/analytics/analytics.h"

#include <fstream>

#include "platform/system/clock.h"
#include "services_fixture.h"

using namespace sb;

class AnalyticsTest : public ServicesTest {
  protected:
    void TearDown() override {
        // Done here and not in the tests, so that it also happens after a failed ASSERT.
        Analytics::Close();
        Clock::SetReal();
        ServicesTest::TearDown();
    }
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream f(dir + "/analytics.jsonl");
        std::string line;
        while (std::getline(f, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAndATraceEvent) {
    Clock::SetVirtual(1798243200);
    Analytics::Open(dir);
    Analytics::CustomEvent("Stage_Start", {{"stage", 3}, {"difficulty", 2}});
    Analytics::CustomEvent("Ad_Stamina", {{"ad", 1}});
    Analytics::CustomEvent("Empty", {});
    Analytics::Close();
    Analytics::Open(dir);  // appends
    Analytics::CustomEvent("Star", {{"star", -7}});

    auto lines = Lines();
    // Three events before Close and one after reopening: a file started afresh would hold one
    // line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "Stage_Start");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"stage", 3}, {"difficulty", 2}}));
    EXPECT_EQ(lines[0]["time"], Clock::FormatIso(1798243200));
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_EQ(lines[3]["params"]["star"], -7);

    auto t = Trace("analytics");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]["name"], "Stage_Start");
    // The trace puts the parameters beside the name, while the file nests them under "params".
    EXPECT_EQ(t[0]["stage"], 3);
    EXPECT_EQ(t[0]["difficulty"], 2);
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsReportedOnceAndTheTraceGoesOn) {
    // A plain file where a folder is needed makes opening fail whatever rights the user has.
    std::ofstream(dir + "/file") << "x";
    int errors = log::ErrorCount();
    Analytics::Open(dir + "/file/sub");
    for (int i = 0; i < 3; ++i) Analytics::CustomEvent("Bat_Buy", {{"bat", i}});
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_EQ(Trace("analytics").size(), 3u);
}
