/*
 * Exercises a record store kept in an SQLite file in the fixture's folder. Requests answer through
 * callbacks a fixed number of frames later, so Post, Top and Above send one, let Settle run those
 * frames and return the answer as a plain value. The callbacks write to locals by reference, which
 * holds because the frames run before those locals go out of scope. Latency, offline mode and the
 * id seed are static settings, so the fixture sets or clears them around each test.
 */
#include "platform/cloud/cloud.h"

#include <fstream>
#include <set>
#include <thread>

#include "platform/time/time.h"
#include "services_fixture.h"

using namespace sb;

class CloudTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Settle runs exactly this number of frames, so another latency would leave its callers
        // without their answers.
        Cloud::SetLatencyFrames(Cloud::kDefaultLatencyFrames);
        Cloud::SetOffline(false);
        ASSERT_TRUE(Cloud::Open(dir));
    }
    void TearDown() override {
        Cloud::Close();
        Cloud::SetOffline(false);
        // A seed left behind would make the ids of later tests predictable.
        Cloud::UnseedIds();
        ServicesTest::TearDown();
    }
    // Runs frames until every answer is in.
    static void Settle() { Frames(Cloud::kDefaultLatencyFrames); }

    std::string Post(const std::string& cls, std::int64_t score, const std::string& name) {
        // An object made without an id is a new record; the store picks the id and hands it back
        // in the saved object.
        CloudObject o(cls);
        o.SetInt("Score", score);
        o.SetText("Name", name);
        std::string id;
        Cloud::Save(o, [&](const CloudStatus& s, const CloudObject& saved) {
            EXPECT_TRUE(s.ok()) << s.error;
            id = saved.ObjectId();
        });
        Settle();
        return id;
    }
    std::vector<CloudObject> Top(const std::string& cls, int limit) {
        std::vector<CloudObject> out;
        // Tells an empty result from an answer that never came.
        bool answered = false;
        Cloud::Find(cls, "Score", limit,
                    [&](const CloudStatus& s, const std::vector<CloudObject>& found) {
                        EXPECT_TRUE(s.ok()) << s.error;
                        out = found;
                        answered = true;
                    });
        Settle();
        EXPECT_TRUE(answered);
        return out;
    }
    int Above(const std::string& cls, std::int64_t score) {
        // No count is negative, so a missing answer cannot pass for zero.
        int n = -1;
        Cloud::Count(cls, "Score", score, [&](const CloudStatus& s, int c) {
            EXPECT_TRUE(s.ok()) << s.error;
            n = c;
        });
        Settle();
        return n;
    }
};

TEST_F(CloudTest, SaveCreatesThenUpdatesAndFetchReadsBack) {
    std::string id = Post("HighScore1", 1200, "Batter42");
    ASSERT_EQ(id.size(), 16u);

    CloudObject got;
    Cloud::Fetch("HighScore1", id, [&](const CloudStatus& s, const CloudObject& o) {
        ASSERT_TRUE(s.ok());
        got = o;
    });
    Settle();
    EXPECT_EQ(got.ObjectId(), id);
    EXPECT_EQ(got.GetInt("Score"), 1200);
    EXPECT_EQ(got.GetText("Name"), "Batter42");
    // The fallback is returned when the field holds another type, not only when it is absent.
    EXPECT_EQ(got.GetText("Score", "none"), "none");  // a number is not a text

    // An update touches only the fields it sets.
    CloudObject rename("HighScore1", id);
    rename.SetText("Name", "Slugger");
    std::string savedId;
    Cloud::Save(rename, [&](const CloudStatus& s, const CloudObject& o) {
        EXPECT_TRUE(s.ok());
        savedId = o.ObjectId();
    });
    // Sent without waiting for the save; requests run in order, so it already reads the new name.
    Cloud::Fetch("HighScore1", id, [&](const CloudStatus&, const CloudObject& o) { got = o; });
    Settle();
    EXPECT_EQ(savedId, id);
    EXPECT_EQ(got.GetText("Name"), "Slugger");
    EXPECT_EQ(got.GetInt("Score"), 1200);

    // The store is a file: it is all there after a restart.
    Cloud::Close();
    ASSERT_TRUE(Cloud::Open(dir));
    EXPECT_EQ(Above("HighScore1", 0), 1);
}

TEST_F(CloudTest, PutStoresAnObjectUnderItsOwnIdAndReplacesItsFields) {
    CloudObject v("AppVersion", "appversion");
    v.SetText("versionNum", "1.2.0");
    // Put works at once and reports by its return value, so no frames are needed.
    ASSERT_TRUE(Cloud::Put(v));
    v.SetText("versionNum", "2.0.0");
    ASSERT_TRUE(Cloud::Put(v));
    EXPECT_FALSE(Cloud::Put(CloudObject("AppVersion")));  // no id
    CloudObject got;
    Cloud::Fetch("AppVersion", "appversion", [&](const CloudStatus& s, const CloudObject& o) {
        EXPECT_TRUE(s.ok()) << s.error;
        got = o;
    });
    Settle();
    EXPECT_EQ(got.GetText("versionNum"), "2.0.0");
    // The second Put replaced the first record instead of adding one. These records have no Score,
    // and Find lists them all the same.
    EXPECT_EQ(Top("AppVersion", 10).size(), 1u);
}

TEST_F(CloudTest, UnknownObjectsAndBadRequestsAnswerWithAnError) {
    std::string id = Post("HighScore1", 5, "a");
    struct Case {
        const char* what;
        // Stores the error text in the string it is given. The answer comes during Settle, while
        // the loop's string is still alive.
        std::function<void(std::string&)> call;
    };
    const Case cases[] = {
        {"fetch of an unknown id",
         [](std::string& e) {
             Cloud::Fetch("HighScore1", "nope", [&](auto& s, auto&) { e = s.error; });
         }},
        {"fetch from another class",
         [&](std::string& e) {
             // The id exists, but in HighScore1: a record is found by class and id together.
             Cloud::Fetch("HighScore2", id, [&](auto& s, auto&) { e = s.error; });
         }},
        {"update of an unknown id",
         [](std::string& e) {
             CloudObject o("HighScore1", "nope");
             o.SetInt("Score", 1);
             Cloud::Save(o, [&](auto& s, auto&) { e = s.error; });
         }},
        {"save without a class",
         [](std::string& e) { Cloud::Save(CloudObject(), [&](auto& s, auto&) { e = s.error; }); }},
    };
    for (const auto& c : cases) {
        std::string err;
        c.call(err);
        Settle();
        EXPECT_FALSE(err.empty()) << c.what;
    }
    EXPECT_EQ(Above("HighScore1", -1), 1);  // nothing was created by the failed update
}

TEST_F(CloudTest, CountAndFindHandleTiesLimitsAndEmptyClasses) {
    // A class that nobody has written to is empty, not an error; both helpers also check the
    // status.
    EXPECT_EQ(Above("HighScore3", 0), 0);
    EXPECT_TRUE(Top("HighScore3", 20).empty());

    Post("HighScore3", 300, "a");
    Post("HighScore3", 500, "b");
    Post("HighScore3", 300, "c");
    Post("HighScore3", 900, "d");
    Post("HighScore3", 300, "e");
    Post("HighScore4", 10000, "other class");
    CloudObject noScore("HighScore3");
    noScore.SetText("Name", "no score");
    // The callback may be null when the answer does not matter.
    Cloud::Save(noScore, nullptr);
    CloudObject textScore("HighScore3");
    // Digits kept as text are not a number: this record must neither be counted nor sorted as
    // 999999.
    textScore.SetText("Score", "999999");
    textScore.SetText("Name", "text score");
    Cloud::Save(textScore, nullptr);
    Settle();

    // Rank = records strictly above + 1: equal scores share a rank.
    EXPECT_EQ(Above("HighScore3", 300), 2);
    EXPECT_EQ(Above("HighScore3", 299), 5);
    EXPECT_EQ(Above("HighScore3", 900), 0);
    EXPECT_EQ(Above("HighScore3", -1), 5);

    auto names = [](const std::vector<CloudObject>& v) {
        std::vector<std::string> n;
        for (auto& o : v) n.push_back(o.GetText("Name"));
        return n;
    };
    // Ties keep the order of creation; records without a number come last.
    EXPECT_EQ(names(Top("HighScore3", 20)),
              (std::vector<std::string>{"d", "b", "a", "c", "e", "no score", "text score"}));
    // The limit cuts after sorting and here falls inside the tie, so "a" and "c" stay as the
    // earlier two of the three 300s.
    EXPECT_EQ(names(Top("HighScore3", 4)), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(names(Top("HighScore3", 1)), (std::vector<std::string>{"d"}));
    // A limit of zero or less is a valid request with an empty answer.
    EXPECT_TRUE(Top("HighScore3", 0).empty());
    EXPECT_TRUE(Top("HighScore3", -3).empty());
    EXPECT_EQ(Top("HighScore3", 20)[0].GetInt("Score"), 900);
}

TEST_F(CloudTest, AnswersArriveOnTheMainThreadAtTheirFrameInRequestOrder) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    std::vector<std::int64_t> frames;
    // Notes who answered and in which frame, and checks that the callback runs on the thread that
    // runs the test.
    auto note = [&](const char* what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        order.push_back(what);
        frames.push_back(Time::frameCount());
    };
    CloudObject o("HighScore2");
    o.SetInt("Score", 7);
    std::int64_t asked = Time::frameCount();
    Cloud::Save(o, [&](auto&, auto&) { note("save"); });
    // Sent right after, without waiting: the count sees the save because requests run in order.
    int count = -1;
    Cloud::Count("HighScore2", "Score", 0, [&](auto&, int n) {
        note("count");
        count = n;
    });
    Cloud::Find("HighScore2", "Score", 20, [&](auto&, auto&) { note("find"); });
    // One frame short of the latency nothing has arrived; the next frame brings all three answers.
    Frames(Cloud::kDefaultLatencyFrames - 1);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"save", "count", "find"}));
    // The waits do not add up: three requests sent in the same frame are answered in the same
    // frame.
    for (auto f : frames) EXPECT_EQ(f, asked + Cloud::kDefaultLatencyFrames);
    EXPECT_EQ(count, 1);
}

TEST_F(CloudTest, OfflineEveryRequestFailsOnceAndNothingIsStored) {
    Cloud::SetOffline(true);
    int errors = 0, answers = 0;
    auto tally = [&](const CloudStatus& s) {
        ++answers;
        // Adds 1 for a failed status. Four answers with four errors mean that each request failed
        // exactly once.
        errors += !s.ok();
    };
    CloudObject o("HighScore1");
    o.SetInt("Score", 1);
    Cloud::Save(o, [&](auto& s, auto&) { tally(s); });
    Cloud::Fetch("HighScore1", "x", [&](auto& s, auto&) { tally(s); });
    Cloud::Count("HighScore1", "Score", 0, [&](auto& s, int) { tally(s); });
    Cloud::Find("HighScore1", "Score", 20, [&](auto& s, auto&) { tally(s); });
    // More frames than an answer needs, so that a repeated one would be counted too.
    Frames(60);
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(errors, 4);
    Cloud::SetOffline(false);
    // Zero records above -1 shows that the offline save was not kept back and sent later.
    EXPECT_EQ(Above("HighScore1", -1), 0);
}

TEST_F(CloudTest, IdsAreUnguessableUnlessSeeded) {
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) ids.insert(Post("C", i, "n"));
    // The set drops duplicates, so a size of 20 means that all ids differ.
    EXPECT_EQ(ids.size(), 20u);
    for (auto& id : ids)
        EXPECT_EQ(
            id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
            std::string::npos);

    // Seeded: the same ids in the same order, and still unique in a store that already has them.
    Cloud::SeedIds(7);
    std::string a = Post("S", 1, "n");
    Cloud::SeedIds(7);
    std::string b = Post("S", 1, "n");
    // Starts an empty store, in which the first id of the seed is free again.
    Cloud::OpenInMemory();
    Cloud::SeedIds(7);
    std::string c = Post("S", 1, "n");
    // Seed 7 would give the second post the id of the first, but that is taken, so it gets
    // another. In the fresh store nothing is in the way and the first id comes back.
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
}

TEST_F(CloudTest, ADamagedStoreIsMovedAsideAndAnUnwritableOneRunsInMemory) {
    // The store must let go of its file before the test overwrites it.
    Cloud::Close();
    std::ofstream(dir + "/cloud.sqlite3") << "not a database";
    int errors = log::ErrorCount();
    EXPECT_TRUE(Cloud::Open(dir));
    // The damage is logged once, yet Open succeeds, since a new store takes the place of the file
    // moved aside.
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/cloud.sqlite3.broken-1"));
    EXPECT_FALSE(Post("HighScore1", 1, "a").empty());

    Cloud::Close();
    std::ofstream(dir + "/file") << "x";
    // The path leads through a plain file, so no folder can be made there. Open says so by
    // returning false, but requests are still served.
    EXPECT_FALSE(Cloud::Open(dir + "/file/sub"));
    EXPECT_FALSE(Post("HighScore1", 1, "a").empty());
    // One record, not two: the store in memory starts empty and does not see the record saved
    // before.
    EXPECT_EQ(Above("HighScore1", 0), 1);
    EXPECT_EQ(log::ErrorCount(), errors + 2);
}
