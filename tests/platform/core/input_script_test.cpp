#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"

using namespace sb;

namespace {
// Runs frames `from`..`to` of a script; the frames on which the back key came down.
std::vector<std::int64_t> BackFrames(InputScript& s, std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> got;
    for (std::int64_t f = from; f <= to; ++f) {
        InputFeed::BeginFrame();
        std::string error;
        EXPECT_TRUE(s.Apply(f, &error)) << error;
        if (Input::GetBackKeyDown()) got.push_back(f);
    }
    return got;
}
}  // namespace

TEST(InputScript, RefusesMalformedLines) {
    for (const char* line : {
             "on\n",                          // no event
             "on anim\n",                     // no delay
             "on anim method=Hit tap 1 2\n",  // delay missing before the verb
             "on anim +x back\n",             // delay not a number
             "on anim +-2 back\n",            // negative delay
             "on anim =Hit +1 back\n",        // field without a key
             "on anim +1\n",                  // no verb
             "on anim +1 jump\n",             // unknown verb
             "on anim +1 tap 5\n",            // verb arguments checked as for frames
             "5 try\n",                       // try without a verb
             "try click A\n",                 // try needs a frame or a reaction
             "5 back now\n",                  // trailing words
             "5 type\n",                      // nothing to type
             "5 enter 3\n",                   // enter takes no text
         }) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(line, &error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("# reactions\non anim method=Hit state=Swing +0 try click A/B\n"
                "3 try back\n",
                &error))
        << error;
    ASSERT_EQ(s.reactions().size(), 1u);
    const auto& r = s.reactions()[0];
    EXPECT_EQ(r.event, "anim");
    EXPECT_EQ(r.fields.size(), 2u);
    EXPECT_EQ(r.delay, 0);
    EXPECT_TRUE(r.action.tolerant);
    EXPECT_EQ(r.action.path, "A/B");
    ASSERT_EQ(s.events().size(), 1u);
    EXPECT_TRUE(s.events()[0].tolerant);
}

// Fields match by their traced value: numbers by value, flags as true/false, text exactly.
TEST(InputScript, ReactsToMatchingEventsOnly) {
    struct {
        const char* line;
        const char* event;
        std::vector<TraceField> fields;
        bool fires;
    } cases[] = {
        {"on hit n=2 +0 back", "hit", {{"n", 2}}, true},
        {"on hit n=2 +0 back", "hit", {{"n", 2.0}}, true},
        {"on hit n=2 +0 back", "hit", {{"n", 2.5}}, false},
        {"on hit n=2 +0 back", "hit", {{"n", "2"}}, true},
        {"on hit n=2 +0 back", "hit", {{"n", 3}}, false},
        {"on hit n=2 +0 back", "hit", {{"m", 2}}, false},  // field missing
        {"on hit n=2 +0 back", "miss", {{"n", 2}}, false},
        {"on hit ok=true +0 back", "hit", {{"ok", true}}, true},
        {"on hit ok=true +0 back", "hit", {{"ok", false}}, false},
        {"on hit who=Pitcher +0 back", "hit", {{"who", "Pitcher"}}, true},
        {"on hit who=Pitcher +0 back", "hit", {{"who", "Pitcher2"}}, false},
        {"on hit +0 back", "hit", {{"any", 1}}, true},
        {"on hit a=1 b=x +0 back", "hit", {{"b", "x"}, {"a", 1}}, true},
        {"on hit a=1 b=x +0 back", "hit", {{"a", 1}}, false},
    };
    for (auto& c : cases) {
        InputScript s;
        std::string error;
        ASSERT_TRUE(s.Parse(c.line, &error)) << error;
        s.OnTrace(10, c.event, c.fields);
        EXPECT_EQ(BackFrames(s, 10, 10).size(), c.fires ? 1u : 0u) << c.line << " / " << c.event;
    }
}

TEST(InputScript, ReactionsRunTheirDelayAfterEachEvent) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("on hit +3 back\non late +0 back\n", &error)) << error;
    s.OnTrace(10, "hit", {});
    s.OnTrace(12, "hit", {});
    EXPECT_FALSE(s.Finished());
    EXPECT_EQ(BackFrames(s, 10, 20), (std::vector<std::int64_t>{13, 15}));
    EXPECT_TRUE(s.Finished());
    // An event traced after its frame's input ran is answered at the next frame's start.
    s.OnTrace(30, "late", {});
    EXPECT_EQ(BackFrames(s, 31, 31), (std::vector<std::int64_t>{31}));
}

TEST(InputScript, TryTurnsAFailedClickIntoANoOp) {
    log::SetQuiet(true);
    struct {
        const char* script;
        bool ok;
    } cases[] = {
        {"1 click Nowhere\n", false},
        {"1 try click Nowhere\n2 back\n", true},
        {"on hit +0 click Nowhere\n", false},
        {"on hit +0 try click Nowhere\n", true},
    };
    for (auto& c : cases) {
        InputScript s;
        std::string error;
        ASSERT_TRUE(s.Parse(c.script, &error)) << error;
        s.OnTrace(1, "hit", {});
        bool ok = true;
        for (std::int64_t f = 1; f <= 2 && ok; ++f) ok = s.Apply(f, &error);
        EXPECT_EQ(ok, c.ok) << c.script << error;
        if (!c.ok) {
            EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;
        }
    }
    log::SetQuiet(false);
}

// A reaction can end the run the moment what it waits for has happened.
TEST(InputScript, QuitRequestsTheEndOfTheRun) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(InputScript().Parse("1 quit now\n", &error));
    ASSERT_TRUE(s.Parse("on done +1 quit\n", &error)) << error;
    systems::Reset();
    s.OnTrace(5, "done", {});
    ASSERT_TRUE(s.Apply(5, &error)) << error;
    EXPECT_FALSE(systems::QuitRequested());
    ASSERT_TRUE(s.Apply(6, &error)) << error;
    EXPECT_TRUE(systems::QuitRequested());
    systems::Reset();
}
