// The generated actors: every template the managers name, its states, clips, callbacks and
// sprites, and the difficulty curve of the thrown balls.
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "actors_fixture.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/render/text_table.h"

namespace game::test {
namespace {

using nlohmann::json;

// A missing file fails the expectation here, and malformed text yields a discarded value instead
// of an exception. Such a value is not an object, which a caller can test before indexing, as
// CheckClipSprites does.
json ReadJson(const std::string& rel) {
    std::string text;
    EXPECT_TRUE(sb::paths::ReadText(rel, text)) << rel;
    return json::parse(text, nullptr, false);
}

// The settings of a holder's manager: key -> template (or sprite) name.
std::map<std::string, std::string> Names(const std::string& holder) {
    // The manager must be the template's last component, since back() is where its settings are
    // read. Entries that are not strings, such as numbers, are left out, and so is type.
    json t = ReadJson("scenes/templates/match/" + holder + ".json");
    std::map<std::string, std::string> out;
    for (auto& [k, v] : t["components"].back().items())
        if (k != "type" && v.is_string()) out[k] = v;
    return out;
}

// A drawn sprite, or a text image whose key every language has.
bool SpriteExists(const std::string& address) {
    // rfind with position 0 is a prefix test; substr(5) then drops the five characters of the
    // prefix, so text:win looks up the key win. One language without the key is enough to return
    // false.
    if (address.rfind("text:", 0) == 0) {
        sb::TextTable::Reload();
        for (int l = 0; l < sb::TextTable::kLanguageCount; ++l)
            if (!sb::TextTable::Has(l, address.substr(5))) return false;
        return true;
    }
    return !sb::paths::Resolve("sprites/" + address + ".svg").empty();
}

struct Event {
    double time;
    std::string method;
};

// What Walk gathers from one template. children is a flat set, so names that occur twice collapse
// into one and the parent of a part is not kept.
struct Actor {
    std::map<std::string, std::string> states;  // state -> clip
    std::set<std::string> children;             // every descendant's name
};

class ContentTest : public ActorsTest {
  protected:
    // Reads a template, checking every sprite it and its clips refer to.
    Actor Read(const std::string& name) {
        json t = ReadJson("scenes/templates/" + name + ".json");
        Actor a;
        Walk(t, a, name, true);
        for (auto& [state, clip] : a.states) CheckClipSprites(clip, name);
        return a;
    }
    // Goes through the object and its descendants. The root flag is true for the outermost object
    // alone: its name stays out of children, and Animators further down add no states.
    void Walk(const json& o, Actor& a, const std::string& where, bool root) {
        if (!root) a.children.insert(o.value("name", ""));
        for (const json& c : o.value("components", json::array())) {
            if (c["type"] == "SpriteRenderer") {
                EXPECT_TRUE(SpriteExists(c["sprite"])) << where << ": " << c["sprite"];
            }
            if (c["type"] == "NumberObjController") {
                for (int d = 0; d < 10; ++d)
                    EXPECT_TRUE(SpriteExists(c["Num" + std::to_string(d)])) << where;
            }
            // A state is written either as the bare clip name or as an object with the name under
            // clip; both end up as a plain string.
            if (c["type"] == "Animator" && root)
                for (auto& [s, v] : c["states"].items())
                    a.states[s] =
                        v.is_string() ? v.get<std::string>() : v["clip"].get<std::string>();
        }
        for (const json& ch : o.value("children", json::array())) Walk(ch, a, where, false);
    }
    void CheckClipSprites(const std::string& clip, const std::string& where) {
        json c = ReadJson("clips/" + clip + ".json");
        // Leaves this function only, so the other clips of the actor are still checked.
        ASSERT_TRUE(c.is_object()) << clip;
        for (const json& t : c["tracks"])
            if (t["prop"] == "sprite") {
                for (const json& k : t["keys"])
                    EXPECT_TRUE(SpriteExists(k[1])) << where << " " << clip;
            }
    }
    static std::vector<Event> Events(const std::string& clip, double* length = nullptr) {
        json c = ReadJson("clips/" + clip + ".json");
        if (length) *length = c["length"];
        std::vector<Event> out;
        // Kept in the order of the file, without sorting; EndsWith and the order checks rely on
        // that.
        for (const json& e : c["events"]) out.push_back({e["time"], e["method"]});
        return out;
    }
    static std::vector<std::string> Methods(const std::string& clip) {
        std::vector<std::string> m;
        for (auto& e : Events(clip)) m.push_back(e.method);
        return m;
    }
    // The clip's last event comes at its very end.
    static bool EndsWith(const std::string& clip, const std::string& method) {
        double length = 0;
        auto ev = Events(clip, &length);
        // A clip without events gives false. The tolerance absorbs rounding in the decimal times.
        return !ev.empty() && ev.back().method == method &&
               std::fabs(ev.back().time - length) < 1e-6;
    }
    static void ExpectStates(const Actor& a, const std::vector<std::string>& states,
                             const std::string& where) {
        // Expectations rather than assertions, so one run names all the states an actor lacks.
        for (const auto& s : states) EXPECT_TRUE(a.states.count(s)) << where << " lacks " << s;
    }
};

TEST_F(ContentTest, PitchersOfEveryStage) {
    const std::vector<std::string> common = {"Idle", "Form",   "Pitching", "Hit",     "Damage",
                                             "Lose", "Strike", "Win",      "Reflect", "Laugh"};
    auto names = Names("pitcher_manager");
    // A fixed count, because a template dropped from the settings would otherwise just shorten the
    // loop and go unnoticed. The same holds for the counts in the tests below.
    ASSERT_EQ(names.size(), 22u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        ExpectStates(a, common, tname);
        for (const char* k : {"kira1", "kira2", "kira3"}) EXPECT_TRUE(a.children.count(k)) << tname;
        EXPECT_TRUE(EndsWith(a.states["Laugh"], "EndFirstAnimationLaugh")) << tname;
        bool parallel = key.rfind("pPitcher", 0) == 0;
        std::vector<std::string> pitch = Methods(a.states["Pitching"]);
        // A normal pitcher releases one ball per pitch, a parallel one two, one per lane. Parallel
        // stage 10 splits this between two pitchers: pPitcher10L throws only the second ball,
        // pPitcher10R only the first.
        std::vector<std::string> want = {"BallThrow"};
        if (key == "pPitcher10L")
            want = {"BallThrow2nd"};
        else if (parallel && key != "pPitcher10R")
            want = {"BallThrow", "BallThrow2nd"};
        EXPECT_EQ(pitch, want) << tname;
        if (key != "pitcher8" && key != "pPitcher8") continue;
        // pitcher8 and pPitcher8 have seven more pairs of states, such as Pitching_Ball3 and
        // Pitching_Ball3_2. The first of a pair raises BallThrow, the other BallThrow2nd; in the
        // parallel world the first also raises NextPitching8 after its throw.
        for (int k = 1; k <= 7; ++k) {
            std::string s = "Pitching_Ball" + std::to_string(k);
            ExpectStates(a, {s, s + "_2"}, tname);
            std::vector<std::string> first = {"BallThrow"};
            if (parallel) first.push_back("NextPitching8");
            EXPECT_EQ(Methods(a.states[s]), first) << tname << " " << s;
            EXPECT_EQ(Methods(a.states[s + "_2"]), std::vector<std::string>{"BallThrow2nd"})
                << tname;
        }
    }
}

TEST_F(ContentTest, BallsOfEveryStageOpenTheirWindowsInOrder) {
    // The whole list is compared, so an extra, missing or swapped callback fails. TimingBetter and
    // TimingOK occur twice, once before the best windows and once after them as the ball goes
    // past.
    const std::vector<std::string> order = {
        "TimingOK",    "TimingBetter", "TimingBest4", "TimingBest3", "TimingBest2",
        "TimingBest1", "TimingBetter", "TimingOK",    "TimingNG",    "EndAnimaion"};
    auto names = Names("enemy_ball_manager");
    ASSERT_EQ(names.size(), 22u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        // The number follows a prefix of four characters, or five when the key starts with p. stoi
        // reads the leading digits and throws if there are none.
        int stage = std::stoi(key.substr(key[0] == 'p' ? 5 : 4));
        for (int tier = 1; tier <= 10; ++tier) {
            std::string id = "EnemyBall" + std::to_string(stage) + "_" + std::to_string(tier);
            // Stops here on an absent state, since a.states[id] below would insert it with an
            // empty clip name.
            ASSERT_TRUE(a.states.count(id)) << tname << " " << id;
            EXPECT_EQ(Methods(a.states[id]), order) << tname << " " << id;
            EXPECT_TRUE(EndsWith(a.states[id], "EndAnimaion")) << id;
        }
    }
}

TEST_F(ContentTest, BattersOfEveryBatAndSide) {
    auto names = Names("batter_manager");
    ASSERT_EQ(names.size(), 26u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        ExpectStates(a,
                     {"ready", "batting", "idle", "wait", "lose", "win", "strike", "strikeBroken",
                      "battingBroken"},
                     tname);
        EXPECT_TRUE(EndsWith(a.states["strikeBroken"], "EndBattingAnimation")) << tname;
        EXPECT_TRUE(EndsWith(a.states["battingBroken"], "EndBattingAnimation")) << tname;
        for (const char* c : {"batterKira1", "batterKira2", "batterKira3", "spAura"})
            EXPECT_TRUE(a.children.count(c)) << tname << " lacks " << c;
    }
}

TEST_F(ContentTest, HitBallsOfEveryBat) {
    auto names = Names("hit_ball_manager");
    ASSERT_EQ(names.size(), 13u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        // Four results in two forms make eight states, from p and p_last to s and s_last.
        // Explotion has to come before EndAnimation, and nothing else may fire.
        for (std::string s : {"p", "g", "o", "s"})
            for (std::string form : {s, s + "_last"}) {
                ASSERT_TRUE(a.states.count(form)) << tname << " " << form;
                auto m = Methods(a.states[form]);
                EXPECT_EQ(m, (std::vector<std::string>{"Explotion", "EndAnimation"})) << form;
                EXPECT_TRUE(EndsWith(a.states[form], "EndAnimation")) << form;
            }
        for (const char* s : {"better_ok_p10_R", "better_ok_p10_L"}) {
            ASSERT_TRUE(a.states.count(s)) << tname;
            EXPECT_TRUE(EndsWith(a.states[s], "EndAnimationP10")) << s;
        }
    }
}

TEST_F(ContentTest, UfosOfEveryStage) {
    auto names = Names("ufo_manager");
    ASSERT_EQ(names.size(), 21u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        ExpectStates(a, {"Appear", "Idle", "Damage1", "Destruction"}, tname);
        EXPECT_EQ(Methods(a.states["Appear"]),
                  (std::vector<std::string>{"AppearEnemy", "EndAnimation"}));
        EXPECT_TRUE(EndsWith(a.states["Appear"], "EndAnimation"));
        EXPECT_EQ(Methods(a.states["Destruction"]),
                  (std::vector<std::string>{"ExplosionUfo", "EndAnimation"}));
        EXPECT_TRUE(EndsWith(a.states["Destruction"], "EndAnimation"));
    }
}

TEST_F(ContentTest, DamageNumbersAndBackgrounds) {
    auto names = Names("damage_num_manager");
    ASSERT_EQ(names.size(), 3u);
    for (auto& [key, tname] : names) {
        Actor a = Read(tname);
        for (const char* c : {"num1", "num10", "num100", "num1000", "num10000", "num100000"})
            EXPECT_TRUE(a.children.count(c)) << tname;
    }
    // Here the settings name sprites, not templates, so they go to SpriteExists and not to Read.
    auto bgs = Names("background");
    ASSERT_EQ(bgs.size(), 44u);  // the pictures and their margins, of both worlds
    for (auto& [key, sprite] : bgs) EXPECT_TRUE(SpriteExists(sprite)) << key;
    Read("match/background");
}

// The win and lose views: the match's clip ends the view and starts the result; the result
// backgrounds of the challenge run and the parallel match are clips of their own that end
// nothing, and every clip moves parts the view has.
TEST_F(ContentTest, ResultViewsHaveTheirOwnBackgroundClips) {
    for (const char* tname : {"match/win_view", "match/lose_view"}) {
        Actor a = Read(tname);
        ExpectStates(a, {"Normal", "Revenge", "Parallel"}, tname);
        EXPECT_TRUE(EndsWith(a.states["Normal"], "EndAnimation")) << tname;
        for (const char* bg : {"Revenge", "Parallel"}) {
            EXPECT_NE(a.states[bg], a.states["Normal"]) << tname << " " << bg;
            EXPECT_TRUE(Methods(a.states[bg]).empty()) << tname << " " << bg;
        }
        for (auto& [state, clip] : a.states) {
            const json c = ReadJson("clips/" + clip + ".json");
            for (const json& t : c["tracks"]) {
                std::string path = t["path"];
                // Cuts the path at its slashes and looks each part up among the descendants. With
                // a/bc: at 0 finds the slash at 1 and tests a; at 2 finds none, so slash becomes
                // the size 4 and bc is tested; at 5 ends the loop. Only names are compared, not
                // who the parent is.
                for (size_t at = 0, slash; at <= path.size(); at = slash + 1) {
                    slash = path.find('/', at);
                    if (slash == std::string::npos) slash = path.size();
                    EXPECT_TRUE(a.children.count(path.substr(at, slash - at)))
                        << clip << " " << path;
                }
            }
        }
    }
}

// Every template is built, and its clips' callbacks all find a receiver.
TEST_F(ContentTest, EveryTemplateInstantiatesAndReceivesItsCallbacks) {
    // A callback without a receiver is noticed through the error log, so the final count is
    // compared with its value from before the first template.
    int before = sb::log::ErrorCount();
    for (const char* holder : {"pitcher_manager", "enemy_ball_manager", "batter_manager",
                               "hit_ball_manager", "ufo_manager", "damage_num_manager"})
        for (auto& [key, tname] : Names(holder)) {
            sb::GameObject* o = sb::World::Instantiate(tname);
            ASSERT_NE(o, nullptr) << tname;
            o->SetActive(true);
        }
    Frames(2);
    EXPECT_EQ(sb::log::ErrorCount(), before);
}

// Later stages and higher tiers are faster with narrower windows; the sweet spot is never
// shorter than two frames.
TEST_F(ContentTest, DifficultyRisesWithStageAndTier) {
    // In frames: every window opens half a frame after a frame boundary.
    struct Ball {
        // best1 is the frame where the sweet spot opens, sweet how many frames it lasts, hittable
        // the frames from the first TimingOK to TimingNG.
        long best1 = 0, sweet = 0, hittable = 0;
    };
    // Takes off the half frame, so an event at 40.5 / 60 = 0.675 s gives 40.5 - 0.5 = 40. Rounding
    // then hides small errors of the decimal time.
    auto frame = [](double t) { return std::lround(t * 60 - 0.5); };
    auto measure = [&](const std::string& clip) {
        auto ev = Events(clip);
        Ball b;
        double ok = 0, ng = 0;
        for (std::size_t i = 0; i < ev.size(); ++i) {
            // TimingOK comes twice in a clip; the test for 0 keeps the first, where the ball
            // starts to be hittable.
            if (ev[i].method == "TimingOK" && ok == 0) ok = ev[i].time;
            if (ev[i].method == "TimingNG") ng = ev[i].time;
            if (ev[i].method == "TimingBest1") {
                b.best1 = frame(ev[i].time);
                // The sweet spot lasts until the next event. There is one, because TimingBest1 is
                // followed by TimingBetter in the order checked above.
                b.sweet = frame(ev[i + 1].time) - b.best1;
            }
        }
        b.hittable = frame(ng) - frame(ok);
        return b;
    };
    for (const char* world : {"n", "p"}) {
        int last = world[0] == 'p' ? 10 : 11;
        for (int stage = 1; stage <= last; ++stage)
            for (int tier = 1; tier <= 10; ++tier) {
                auto clip = [&](int s, int t) {
                    return std::string("match/ball_") + world + std::to_string(s) + "_" +
                           std::to_string(t);
                };
                Ball b = measure(clip(stage, tier));
                EXPECT_GE(b.sweet, 2) << clip(stage, tier);
                if (tier > 1) {
                    Ball prev = measure(clip(stage, tier - 1));
                    // Equal values pass, so a tier may match the one below it; an easier ball
                    // fails. The stage comparison further down works the same way with the tier
                    // held fixed.
                    EXPECT_LE(b.best1, prev.best1) << clip(stage, tier);
                    EXPECT_LE(b.sweet, prev.sweet) << clip(stage, tier);
                    EXPECT_LE(b.hittable, prev.hittable) << clip(stage, tier);
                }
                if (stage > 1) {
                    Ball prev = measure(clip(stage - 1, tier));
                    EXPECT_LE(b.best1, prev.best1) << clip(stage, tier);
                    EXPECT_LE(b.sweet, prev.sweet) << clip(stage, tier);
                    EXPECT_LE(b.hittable, prev.hittable) << clip(stage, tier);
                }
            }
        // The last stage is clearly harder than the first.
        Ball first = measure(std::string("match/ball_") + world + "1_1");
        Ball hardest = measure(std::string("match/ball_") + world + std::to_string(last) + "_10");
        // Less than 60 percent of the first value: if the first sweet spot opens at frame 50, the
        // hardest must open before frame 30.
        EXPECT_LT(hardest.best1, first.best1 * 0.6);
        EXPECT_LT(hardest.hittable, first.hittable * 0.6);
    }
}

}  // namespace
}  // namespace game::test
