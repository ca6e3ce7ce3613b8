/*
 * Sends the server raw requests that the game itself need not make and checks that it enforces its
 * own rules: who may write a record, which scores and names it takes, which classes exist and how
 * fast one player may write. Tests sign up fresh players, create records through Post and read
 * them back through Get, so they judge what was stored as well as the status. Records stay on the
 * boards afterwards, so checks on them go by id, not by rank or count. The last test also searches
 * the built program for the master key.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "server/server_fixture.h"

namespace game::test {
namespace {

using nlohmann::json;

class ServerSecurityTest : public ServerTest {
  protected:
    // A record of `p` on a board; its id.
    std::string Post(const Player& p, const json& fields, const std::string& cls = "HighScore1") {
        // A refusal is only a non-fatal failure here and yields an empty id; callers that go on to
        // use the id should assert on it.
        HttpAnswer a = Http(server, "POST", "/classes/" + cls, fields.dump(), p.session);
        EXPECT_EQ(a.status, 201) << a.body.dump();
        return a.body.is_object() && a.body.contains("objectId")
                   ? a.body["objectId"].get<std::string>()
                   : "";
    }
    // Sends no session, so it sees just what the public may read. `cls` must be the class the
    // record was posted to.
    json Get(const std::string& id, const std::string& cls = "HighScore1") {
        return Http(server, "GET", "/classes/" + cls + "/" + id).body;
    }
};

TEST_F(ServerSecurityTest, OnlyTheOwnerChangesARecordAndNobodyDeletesOne) {
    const Player owner = SignUp(server), other = SignUp(server);
    ASSERT_FALSE(owner.session.empty());
    const std::string id = Post(owner, {{"Score", 10}, {"Name", "Owner"}});
    ASSERT_FALSE(id.empty());
    struct Case {
        const char* name;
        std::string method, body, session;
    };
    // All cases aim at the same record, so one that got through would also spoil the reads of the
    // cases after it.
    const Case cases[] = {
        {"another player's update", "PUT", R"({"Score":99999999,"Name":"Thief"})", other.session},
        {"another player's delete", "DELETE", "", other.session},
        {"an update signed in as nobody", "PUT", R"({"Score":99999999})", ""},
        {"a delete signed in as nobody", "DELETE", "", ""},
        {"the owner's delete", "DELETE", "", owner.session},
        {"the owner opening it to all", "PUT", R"({"ACL":{"*":{"read":true,"write":true}}})",
         owner.session},
        {"the owner adding a field", "PUT", R"({"Cheat":1})", owner.session},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpAnswer a = Http(server, c.method, "/classes/HighScore1/" + id, c.body, c.session);
        EXPECT_GE(a.status, 400) << a.body.dump();
        // Read back after each attempt, since an error status alone would not prove that the
        // record is untouched.
        json now = Get(id);
        EXPECT_EQ(now["Score"], 10);
        EXPECT_EQ(now["Name"], "Owner");
        // Compares the whole public entry, so a "write" key beside "read" fails the check too.
        EXPECT_EQ(now["ACL"]["*"], json({{"read", true}}));
    }
    // The owner's own update goes through.
    EXPECT_EQ(
        Http(server, "PUT", "/classes/HighScore1/" + id, R"({"Score":11})", owner.session).status,
        200);
    EXPECT_EQ(Get(id)["Score"], 11);
    // A record asked for with an open ACL is still its owner's alone.
    const std::string open = Post(
        other, {{"Score", 1}, {"Name", "x"}, {"ACL", {{"*", {{"read", true}, {"write", true}}}}}});
    EXPECT_EQ(Get(open)["ACL"]["*"], json({{"read", true}}));
    // The roles are swapped here: `other` made this record, so `owner` is the stranger whose
    // update must fail.
    EXPECT_GE(
        Http(server, "PUT", "/classes/HighScore1/" + open, R"({"Score":2})", owner.session).status,
        400);
}

// Each bad set of fields is tried both as a new record and as an update, because the server must
// check both ways in. `kept` lives on HighScore1, while the refused creations go to HighScore2 and
// the cleaned names to HighScore3.
TEST_F(ServerSecurityTest, ScoresOutsideTheBoardAreRefusedAndNamesAreCleaned) {
    const Player p = SignUp(server);
    struct Refused {
        const char* name;
        json fields;
    };
    const Refused refused[] = {
        {"-1", {{"Score", -1}, {"Name", "a"}}},
        {"100,000,000", {{"Score", 100000000}, {"Name", "a"}}},
        {"1.5", {{"Score", 1.5}, {"Name", "a"}}},
        {"\"abc\"", {{"Score", "abc"}, {"Name", "a"}}},
        {"no score", {{"Name", "a"}}},
        {"a name that is no text", {{"Score", 1}, {"Name", 12}}},
    };
    const std::string kept = Post(p, {{"Score", 5}, {"Name", "Kept"}});
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        HttpAnswer created =
            Http(server, "POST", "/classes/HighScore2", c.fields.dump(), p.session);
        EXPECT_GE(created.status, 400) << created.body.dump();
        HttpAnswer updated =
            Http(server, "PUT", "/classes/HighScore1/" + kept, c.fields.dump(), p.session);
        // An update without a score merely leaves the old one alone, so the "no score" case has no
        // required status here. It may rename the record, which is why only Score is compared
        // after the loop.
        if (c.fields.contains("Score")) {
            EXPECT_GE(updated.status, 400) << updated.body.dump();
        }
    }
    EXPECT_EQ(Get(kept)["Score"], 5);
    struct Cleaned {
        const char* name;
        std::string sent, kept;
    };
    // Names are cut to 16 characters, not bytes: the wide name has 17 characters of three bytes
    // each and loses just the last one. The control-character literal is split before "D" because
    // D is a hex digit and would otherwise be read as part of \x7f.
    const Cleaned cleaned[] = {
        {"10,000 characters", std::string(10000, 'x'), std::string(16, 'x')},
        {"control characters",
         "A\tB\nC\x01\x7f"
         "D",
         "ABCD"},
        {"wide characters count once", "バッター一二三四五六七八九十壱弐参",
         "バッター一二三四五六七八九十壱弐"},
        {"empty", "", ""},
    };
    for (const Cleaned& c : cleaned) {
        SCOPED_TRACE(c.name);
        const std::string id = Post(p, {{"Score", 7}, {"Name", c.sent}}, "HighScore3");
        EXPECT_EQ(Get(id, "HighScore3")["Name"], c.kept);
        // The update sends the name alone, which shows that cleaning does not depend on a score
        // coming with it.
        ASSERT_EQ(Http(server, "PUT", "/classes/HighScore1/" + kept,
                       json({{"Name", c.sent}}).dump(), p.session)
                      .status,
                  200);
        EXPECT_EQ(Get(kept)["Name"], c.kept);
    }
}

TEST_F(ServerSecurityTest, ClientsCannotCreateClassesOrWriteWithoutSigningIn) {
    const Player p = SignUp(server);
    EXPECT_GE(Http(server, "POST", "/classes/Cheat", R"({"Score":1})", p.session).status, 400);
    EXPECT_GE(Http(server, "POST", "/schemas/Cheat", R"({"className":"Cheat"})", p.session).status,
              400);
    // Same class and fields as a valid post, but with no session argument, so the missing sign-in
    // is what gets it refused.
    EXPECT_GE(Http(server, "POST", "/classes/HighScore1", R"({"Score":1,"Name":"anon"})").status,
              400);
    EXPECT_GE(
        Http(server, "POST", "/classes/AppVersion", R"({"versionNum":"9"})", p.session).status,
        400);
    // Players see no one but themselves.
    HttpAnswer users = Http(server, "GET", "/users", "", p.session);
    // Either answer is fine: refusing the query outright, or listing at most the one user who
    // asks.
    if (users.status == 200) {
        EXPECT_LE(users.body["results"].size(), 1u);
    }
    // An error answer has no "results" and falls back to an empty array, so both a missing class
    // and an empty one count as zero rows.
    EXPECT_EQ(Http(server, "GET", "/classes/Cheat").body.value("results", json::array()).size(),
              0u);
}

TEST_F(ServerSecurityTest, OnePlayersWritesAreBoundedByTheRateLimiter) {
    const Player p = SignUp(server);
    const std::string id = Post(p, {{"Score", 1}, {"Name", "busy"}}, "HighScore4");
    int refused = 0;
    // Stops at the first refusal, so `refused` ends as 0 or 1; 80 is the bound within which the
    // limiter must step in. The scores 0 to 79 are valid, so they give no other ground for
    // refusal.
    for (int i = 0; i < 80 && refused == 0; ++i) {
        HttpAnswer a = Http(server, "PUT", "/classes/HighScore4/" + id, json({{"Score", i}}).dump(),
                            p.session);
        // Matches the start of the message, so an error of another kind does not pass for the
        // limiter.
        if (a.status >= 400 && a.body.value("error", "").find("Too many writes") == 0) ++refused;
    }
    EXPECT_EQ(refused, 1);
    // Another player is not slowed by it.
    const Player q = SignUp(server);
    EXPECT_FALSE(Post(q, {{"Score", 1}, {"Name", "calm"}}, "HighScore4").empty());
}

TEST_F(ServerSecurityTest, TheMasterKeyIsNowhereInTheBuiltProgram) {
    const char* dir = std::getenv("SKYBAT_SERVER_DIR");
    const std::filesystem::path keyFile =
        std::filesystem::path(dir && *dir ? dir : SKYBAT_SERVER_DEFAULT_DIR) / "master.key";
    std::ifstream k(keyFile);
    std::string key;
    std::getline(k, key);
    // Also catches a missing key file, which would leave `key` empty; an empty string is found at
    // position 0 of any text and would make the searches below meaningless.
    ASSERT_GE(key.size(), 32u) << keyFile;
    std::ifstream bin(SKYBAT_BIN, std::ios::binary);
    const std::string program((std::istreambuf_iterator<char>(bin)), {});
    // An unreadable program would be empty and contain no key, so the searches would pass without
    // having looked at anything.
    ASSERT_GT(program.size(), 1000000u);
    EXPECT_EQ(program.find(key), std::string::npos);
    // The first 16 characters are searched for separately, to find a key that was stored cut short
    // or in pieces.
    EXPECT_EQ(program.find(key.substr(0, 16)), std::string::npos);
    // And the client's key is not a master key: with it alone, the schema stays closed.
    EXPECT_GE(Http(server, "GET", "/schemas").status, 400);
    // Offers the client's key in the master key header as well, where it must not be accepted
    // either.
    EXPECT_GE(Http(server, "GET", "/schemas", "", "", {{"X-Parse-Master-Key", server.key}}).status,
              400);
}

}  // namespace
}  // namespace game::test
