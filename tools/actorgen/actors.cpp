/*
 * Fills a Content with the clips, templates and sprites of a batting match, all keyed by address
 * strings such as "match/pitcher_idle". Small helpers turn names, positions and state maps into
 * JSON, and the Build functions combine them: keyframed clips first, then templates whose Animator
 * and SpriteRenderer refer to clips and sprites by those same strings. The strings are the only
 * link between the pieces, so a key changed in one builder has to change wherever it is named,
 * above all in BuildHolders, which lists the template keys the other builders write. Stages and
 * bats count from 1, while their JSON rows are read at index minus 1.
 */
#include "actors.h"

#include <cmath>

#include "clip.h"
#include "pitch_schedule.h"

namespace actorgen {

using json = nlohmann::ordered_json;

namespace {

// ----- template helpers

json Obj(const std::string& name, std::vector<double> pos, json components = json::array(),
         json children = json::array()) {
    // An ordered_json keeps insertion order, so name and position come first in the output. The
    // position is a vector, so it may carry two values or three, as the background's {0, 0, 5}
    // does.
    json o = {{"name", name}, {"position", pos}};
    // Empty lists are left out of the output, so an object without components or children has no
    // such key at all, not an empty array.
    if (!components.empty()) o["components"] = components;
    if (!children.empty()) o["children"] = children;
    return o;
}

// The extra object is merged last, so it can add keys such as "size" or "alpha" and would also
// replace type, sprite or order if it used those names.
json Sprite(const std::string& address, int order, json extra = json::object()) {
    json c = {{"type", "SpriteRenderer"}, {"sprite", address}, {"order", order}};
    c.update(extra);
    return c;
}

// Builds the Animator component. A state without a follow-up is written as the bare clip address,
// one with a follow-up as an object: {"Idle": "match/ufo_idle"} but {"Appear": {"clip":
// "match/ufo_appear", "next": "Idle"}}. Names in next that aren't in states are ignored. The
// std::map also gives the states in sorted order, so the output doesn't depend on the order of
// insertion.
json AnimatorOf(const std::map<std::string, std::string>& states, const std::string& def,
                const std::map<std::string, std::string>& next = {}) {
    json st = json::object();
    for (auto& [s, clip] : states) {
        auto it = next.find(s);
        if (it == next.end())
            st[s] = clip;
        else
            st[s] = {{"clip", clip}, {"next", it->second}};
    }
    json a = {{"type", "Animator"}, {"states", st}};
    // The balls and hit balls pass an empty default, which leaves the key out, so those animators
    // name no starting state.
    if (!def.empty()) a["default"] = def;
    return a;
}

std::string N(int i) {
    return std::to_string(i);
}

// ----- pitchers

const RestPose kPitcherRest = {
    {{"Body", "position"}, {0, 0}},    {{"Body", "scale"}, {1, 1}},
    {{"Body", "rotation"}, {0}},       {{"Body", "color"}, {1, 1, 1, 1}},
    {{"Arm", "rotation"}, {-40}},      {{"ArmL", "rotation"}, {40}},
    {{"Arm", "position"}, {12, -4}},   {{"ArmL", "position"}, {-12, -4}},
    {{"Arm/HandBall", "active"}, {1}}, {{"ArmL/HandBall", "active"}, {1}},
};

// Takes the clip by value, so the rest pose is added to a copy and the caller's clip is unchanged.
// The rest pose has to go in before Json(), which is what gets stored. A second Put with the same
// name replaces the first.
void Put(Content& out, const std::string& name, Clip c, const RestPose& rest) {
    c.Rest(rest);
    out.clips[name] = c.Json();
}

// The throw with one arm: windup over the head, release forward, follow-through.
void ThrowTrack(Clip& c, const std::string& arm, double start, double release, double swing,
                double mirror) {
    // The windup keys are fractions of this span, while the follow-through keys are fixed times
    // after the release. The last one is at release + 0.3, so the clip has to run at least that
    // long.
    double w = release - start;
    // With swing 190 and mirror 1 the angles run -40, 150, 170, 60, -70 and back to -40. Mirror -1
    // flips each sign for the left arm, whose rest angle is 40, so both arms start and end the
    // throw at rest.
    c.Track(arm, "rotation",
            {{start, -40 * mirror},
             {start + w * 0.45, (-40 + swing) * mirror},
             {start + w * 0.85, (-40 + swing + 20) * mirror},
             {release, 60 * mirror},
             {release + 0.12, -70 * mirror},
             {release + 0.3, -40 * mirror}});
    // The ball's track starts at 0, not at start: a left arm that waits for its turn already holds
    // its ball, and loses it at the very time the throw event fires.
    c.Track(arm + "/HandBall", "active", {{0, 1}, {release, 0}}, true);
}

void BodyWindup(Clip& c, double start, double release, double lean) {
    double w = release - start;
    // The body squashes at 60% of the windup and stretches at the release. The lean goes over to
    // the other side at 0.6 of its size: a lean of 10 gives 0, 10, -6, 0. The last key is at
    // release + 0.2, inside the tail PitchClip adds.
    c.Track("Body", "scale",
            {{start, 1, 1},
             {start + w * 0.6, 1.08, 0.92},
             {release, 0.94, 1.08},
             {release + 0.15, 1, 1}});
    c.Track("Body", "rotation",
            {{start, 0}, {start + w * 0.6, lean}, {release, -lean * 0.6}, {release + 0.2, 0}});
}

// Makes a throw with the right arm (first), the left arm (second) or both. The gap counts only
// when both throw; with one arm the callers pass 0. The tail must stay at 0.3 or more to hold
// ThrowTrack's follow-through.
Clip PitchClip(double release, double swing, double lean, bool first, bool second, double gap,
               double tail = 0.35) {
    // With release 1.0, gap 0.25 and both arms the length is 1.6: the right arm throws at 1.0, the
    // left at 1.25, and 0.35 is left for the follow-through.
    double len = release + (second && first ? gap : 0) + tail;
    Clip c(len, false);
    // The body winds up once, for the first release, even when two balls are thrown.
    BodyWindup(c, 0, release, lean);
    if (first) {
        ThrowTrack(c, "Arm", 0, release, swing, 1);
        c.Event(release, "BallThrow");
    }
    if (second) {
        // After a first throw, both the start and the release of the left arm move by gap, so its
        // windup lasts as long as the right arm's. Alone, it starts at 0 and releases at release.
        double r2 = first ? release + gap : release;
        ThrowTrack(c, "ArmL", first ? gap : 0, r2, swing, -1);
        c.Event(r2, "BallThrow2nd");
    }
    return c;
}

// These clips are the same for all pitchers and name child objects by path, so the templates must
// keep the names Body, Arm, ArmL and HandBall. In the looping clips the first and last keys are
// equal, which avoids a jump at the wrap.
void SharedPitcherClips(Content& out) {
    {
        Clip c(1.2, true);
        c.Track("Body", "position", {{0, 0, 0}, {0.6, 0, 2}, {1.2, 0, 0}});
        c.Track("Arm", "rotation", {{0, -40}, {0.3, 10}, {0.6, -20}, {0.9, 10}, {1.2, -40}});
        Put(out, "match/pitcher_idle", c, kPitcherRest);
    }
    {
        Clip c(1.0, true);
        c.Track("Body", "scale", {{0, 1, 1}, {0.5, 1.03, 0.97}, {1.0, 1, 1}});
        c.Track("Arm", "rotation", {{0, -40}, {0.5, -28}, {1.0, -40}});
        c.Track("ArmL", "rotation", {{0, 40}, {0.5, 28}, {1.0, 40}});
        Put(out, "match/pitcher_form", c, kPitcherRest);
    }
    {
        Clip c(0.6, false);
        // A hop with stretch and squash. The arms end raised at 50 and -50 rather than at rest;
        // PitcherTemplate sends Hit on to Form.
        c.Track("Body", "position", {{0, 0, 0}, {0.15, 0, 8}, {0.3, 0, 0}});
        c.Track("Body", "scale", {{0, 1, 1}, {0.15, 0.9, 1.12}, {0.3, 1.06, 0.94}, {0.45, 1, 1}});
        c.Track("Arm", "rotation", {{0, -40}, {0.15, 70}, {0.6, 50}});
        c.Track("ArmL", "rotation", {{0, 40}, {0.15, -70}, {0.6, -50}});
        Put(out, "match/pitcher_hit", c, kPitcherRest);
    }
    {
        Clip c(0.5, false);
        c.Track("Body", "position",
                {{0, 0, 0}, {0.05, -3, 0}, {0.1, 3, 0}, {0.15, -3, 0}, {0.2, 3, 0}, {0.3, 0, 0}});
        c.Track("Body", "color", {{0, 1, 0.55, 0.55, 1}, {0.35, 1, 1, 1, 1}});
        c.Track("Body", "scale", {{0, 1.12, 0.86}, {0.2, 0.96, 1.04}, {0.35, 1, 1}});
        Put(out, "match/pitcher_damage", c, kPitcherRest);
    }
    {
        Clip c(0.8, false);
        // The fall ends turned, sunk and darkened, with no return to rest. Lose gets no follow-up
        // state in PitcherTemplate, so this is the final pose.
        c.Track("Body", "rotation", {{0, 0}, {0.2, 10}, {0.6, -85}, {0.8, -80}});
        c.Track("Body", "position", {{0, 0, 0}, {0.6, -4, -12}});
        c.Track("Arm", "rotation", {{0, -40}, {0.6, 120}});
        c.Track("ArmL", "rotation", {{0, 40}, {0.6, -10}});
        c.Track("Body", "color", {{0, 1, 1, 1, 1}, {0.8, 0.75, 0.75, 0.85, 1}});
        Put(out, "match/pitcher_lose", c, kPitcherRest);
    }
    {
        Clip c(0.9, false);
        c.Track("Body", "position",
                {{0, 0, 0}, {0.2, 0, 10}, {0.4, 0, 0}, {0.6, 0, 6}, {0.8, 0, 0}});
        c.Track("Arm", "rotation", {{0, -40}, {0.15, 80}, {0.45, 60}, {0.9, 75}});
        c.Track("ArmL", "rotation", {{0, 40}, {0.15, -80}, {0.45, -60}, {0.9, -75}});
        Put(out, "match/pitcher_strike", c, kPitcherRest);
    }
    {
        Clip c(0.7, true);
        c.Track("Body", "position", {{0, 0, 0}, {0.35, 0, 10}, {0.7, 0, 0}});
        c.Track("Body", "scale",
                {{0, 1.08, 0.92}, {0.2, 0.95, 1.06}, {0.5, 1, 1}, {0.7, 1.08, 0.92}});
        c.Track("Arm", "rotation", {{0, 65}, {0.35, 95}, {0.7, 65}});
        c.Track("ArmL", "rotation", {{0, -65}, {0.35, -95}, {0.7, -65}});
        Put(out, "match/pitcher_win", c, kPitcherRest);
    }
    {
        Clip c(0.4, false);
        c.Track("Arm", "rotation", {{0, -40}, {0.08, 160}, {0.16, -80}, {0.4, -40}});
        c.Track("Body", "rotation", {{0, 0}, {0.08, 8}, {0.16, -10}, {0.4, 0}});
        // A single key at 0 hides the hand ball for the whole clip, as the arm is swatting a ball
        // back, not throwing one.
        c.Track("Arm/HandBall", "active", {{0, 0}}, true);
        Put(out, "match/pitcher_reflect", c, kPitcherRest);
    }
    {
        Clip c(1.6, false);
        std::vector<std::vector<double>> sc, rot;
        // Nine keys, 0.2 apart, switch between a wide and a tall shape and between a tilt of 5 and
        // -5.
        for (int i = 0; i <= 8; ++i) {
            double t = 0.2 * i;
            sc.push_back({t, i % 2 ? 0.96 : 1.06, i % 2 ? 1.05 : 0.95});
            rot.push_back({t, i % 2 ? -5.0 : 5.0});
        }
        // The ninth key would be another tilted pose, so it is replaced by the neutral one and the
        // laugh ends upright at 1.6, the clip's length and the time of its event.
        sc.back() = {1.6, 1, 1};
        rot.back() = {1.6, 0};
        c.Track("Body", "scale", sc).Track("Body", "rotation", rot);
        c.Track("Arm", "rotation", {{0, -40}, {0.2, 20}, {1.4, 20}, {1.6, -40}});
        c.Event(1.6, "EndFirstAnimationLaugh");
        Put(out, "match/pitcher_laugh", c, kPitcherRest);
    }
}

// Assembles one pitcher from sprites named after key and the given state map. The child names and
// rest positions have to match the paths and values in kPitcherRest, since the clips address the
// children by name.
json PitcherTemplate(const std::string& name, const std::string& key,
                     const std::map<std::string, std::string>& states, double x, bool twoBalls) {
    std::map<std::string, std::string> next;
    // The rfind at position 0 is a "starts with" test, so "Pitching", "Pitching_Ball3" and
    // "Pitching_Ball3_2" all return to Form. Idle, Form, Win and Lose get no follow-up: the first
    // three loop and Lose holds its end.
    for (auto& [s, clip] : states)
        if (s.rfind("Pitching", 0) == 0 || s == "Hit" || s == "Damage" || s == "Reflect" ||
            s == "Laugh" || s == "Strike")
            next[s] = "Form";
    json handBall = Obj("HandBall", {12, 0}, {Sprite("match/ball", 6)});
    handBall["scale"] = 0.7;
    // Only a parallel pitcher holds a second ball.
    json armL = Obj("ArmL", {-12, -4}, {Sprite("match/alien_arm_" + key, 5)},
                    twoBalls ? json::array({handBall}) : json::array());
    // The left arm reuses the right arm's sprite, flipped by a negative x scale. Scale may be a
    // pair, as here, or one number, as for the hand ball.
    armL["scale"] = {-1, 1};
    json children = {
        Obj("Shadow", {0, -32}, {Sprite("match/shadow", 2, {{"size", {34, 10}}})}),
        Obj("Body", {0, 0}, {Sprite("match/alien_" + key, 4)}),
        Obj("Arm", {12, -4}, {Sprite("match/alien_arm_" + key, 5)}, {handBall}),
        armL,
        Obj("kira1", {-24, 26}, {Sprite("match/kira", 10)}),
        Obj("kira2", {22, 30}, {Sprite("match/kira", 10)}),
        Obj("kira3", {2, 44}, {Sprite("match/kira", 10)}),
    };
    return Obj(name, {x, 0}, {{{"type", "PitcherController"}}, AnimatorOf(states, "Form", next)},
               children);
}

// Returns a fresh map on each call, so the pitching states added for one stage don't leak into the
// next. No "Pitching" entry is here, because BuildPitchers makes that clip per stage.
std::map<std::string, std::string> CommonPitcherStates() {
    return {{"Idle", "match/pitcher_idle"},  {"Form", "match/pitcher_form"},
            {"Hit", "match/pitcher_hit"},    {"Damage", "match/pitcher_damage"},
            {"Lose", "match/pitcher_lose"},  {"Strike", "match/pitcher_strike"},
            {"Win", "match/pitcher_win"},    {"Reflect", "match/pitcher_reflect"},
            {"Laugh", "match/pitcher_laugh"}};
}

}  // namespace

// Reads one row of looks. Skin, shade, body, accessory and eyes are required, and at() throws if
// one is missing. Dome, fins and lights fall back to the values given here, and without a sky
// entry the Look keeps its own sky colours.
Look LookOf(const json& row) {
    Look l;
    l.skin = row.at("skin");
    l.shade = row.at("shade");
    l.body = row.at("body");
    l.accessory = row.at("accessory");
    l.eyes = row.at("eyes");
    l.dome = row.value("dome", "#9AA7B8");
    l.fins = row.value("fins", "none");
    l.lights = row.value("lights", 5);
    if (row.contains("sky")) {
        // A sky entry must be an array of at least two colours, top first, because [] on a const
        // array doesn't check the index.
        l.skyTop = row["sky"][0];
        l.skyBottom = row["sky"][1];
    }
    return l;
}

// Makes 11 normal pitchers and, in the parallel world, 9 single ones plus a pair for stage 10. The
// release time is required in each row; the gap between two balls defaults to 0.25.
void BuildPitchers(const json& pitches, const json& looks, Content& out) {
    SharedPitcherClips(out);
    const json& s8 = pitches.at("stage8");
    for (int world = 0; world < 2; ++world) {
        bool parallel = world == 1;
        const json& rows = pitches.at(parallel ? "parallel" : "normal");
        const json& lookRows = looks.at(parallel ? "parallel" : "normal");
        int last = parallel ? 10 : 11;
        for (int stage = 1; stage <= last; ++stage) {
            const json& row = rows.at(stage - 1);
            // The key joins a world letter and the stage, such as "n3" or "p8". It goes into
            // sprite and clip names, so the two worlds never overwrite each other's entries.
            std::string key = (parallel ? "p" : "n") + N(stage);
            AlienSprites(key, LookOf(lookRows.at(stage - 1)), out.sprites);
            double release = row.at("release");
            double gap = row.value("gap", 0.25);
            // Later stages lean further into the throw, from 7 at stage 1 to 17 at stage 11.
            double lean = 6 + stage;
            auto states = CommonPitcherStates();
            std::string prefix = "match/pitcher_" + key;
            if (parallel && stage == 10) {
                // Two pitchers, one ball each: the right lane's, then the left lane's.
                out.clips[prefix + "R_pitching"] =
                    PitchClip(release, 190, lean, true, false, 0).Rest(kPitcherRest).Json();
                // The left pitcher's release is set later by gap, so when both clips start
                // together its ball leaves gap seconds after the right one's. Its windup is longer
                // by the same amount.
                out.clips[prefix + "L_pitching"] =
                    PitchClip(release + gap, 190, lean, false, true, 0).Rest(kPitcherRest).Json();
                // The left pitcher has a look of its own, "pitcher10L", and so its own sprite key.
                // The right one keeps the stage's normal row.
                Look l10 = LookOf(looks.at("pitcher10L"));
                AlienSprites("p10l", l10, out.sprites);
                auto r = states, l = states;
                r["Pitching"] = prefix + "R_pitching";
                l["Pitching"] = prefix + "L_pitching";
                out.templates["match/p_pitcher10R"] =
                    PitcherTemplate("pPitcher10R", key, r, -44, false);
                // This pitcher throws with ArmL, so it asks for the ball in that hand. The two
                // stand at x -44 and 44.
                out.templates["match/p_pitcher10L"] =
                    PitcherTemplate("pPitcher10L", "p10l", l, 44, true);
                // Skips the common pitching clip and template below, so no "match/p_pitcher10"
                // exists. BuildHolders follows this by listing 1 to 9 and then 10R and 10L.
                continue;
            }
            if (stage == 8) {
                // Seven pitches by tier (8 to 10 reuse 5 to 7); the parallel ones hand over to
                // the second ball's pitch ("_2") right after the first release.
                for (int k = 1; k <= 7; ++k) {
                    double windup = s8.at("windup").at(k - 1);
                    double swing = s8.at("swing").at(k - 1);
                    Clip first = PitchClip(windup, swing, lean + k, true, false, 0);
                    // The event has to be added before Json() is called below. At windup + 0.05 it
                    // falls well inside the 0.35 tail, so the clip is still running when it fires.
                    if (parallel) first.Event(windup + 0.05, "NextPitching8");
                    std::string n1 = prefix + "_ball" + N(k), n2 = n1 + "_2";
                    out.clips[n1] = first.Rest(kPitcherRest).Json();
                    out.clips[n2] =
                        PitchClip(gap, swing, lean + k, false, true, 0).Rest(kPitcherRest).Json();
                    states["Pitching_Ball" + N(k)] = n1;
                    states["Pitching_Ball" + N(k) + "_2"] = n2;
                }
            }
            // Stage 8 gets this plain "Pitching" state too, beside its seven ball variants. In the
            // parallel world both arms throw in this one clip.
            out.clips[prefix + "_pitching"] =
                PitchClip(release, 190, lean, true, parallel, gap).Rest(kPitcherRest).Json();
            states["Pitching"] = prefix + "_pitching";
            std::string tname =
                parallel ? "match/p_pitcher" + N(stage) : "match/pitcher" + N(stage);
            // The template address and the object's own name differ: "match/p_pitcher3" holds an
            // object called "pPitcher3".
            out.templates[tname] = PitcherTemplate(
                parallel ? "pPitcher" + N(stage) : "pitcher" + N(stage), key, states, 0, parallel);
        }
    }
}

// ----- thrown balls

void BuildBalls(const json& pitches, Content& out) {
    // Release at the pitcher's hand, the sweet spot over the plate, then out of the view.
    const double rx = 16, ry = 74, sx = 2, sy = -146;
    // One event name per entry of Windows::open, in the same order: the rating rises to
    // TimingBest1, then drops through Better and OK to NG. The array and open are walked together,
    // so both need nine entries.
    const char* methods[9] = {"TimingOK",     "TimingBetter", "TimingBest4",
                              "TimingBest3",  "TimingBest2",  "TimingBest1",
                              "TimingBetter", "TimingOK",     "TimingNG"};
    for (int world = 0; world < 2; ++world) {
        bool parallel = world == 1;
        const json& rows = pitches.at(parallel ? "parallel" : "normal");
        // Balls are made for 11 stages in both worlds, so the parallel pitch list needs 11 rows
        // even though the parallel pitchers stop at 10.
        for (int stage = 1; stage <= 11; ++stage) {
            const json& row = rows.at(stage - 1);
            double curve = row.value("curve", 0.0), hop = row.value("hop", 0.0);
            std::map<std::string, std::string> states;
            for (int tier = 1; tier <= 10; ++tier) {
                Windows w = Schedule(row, tier);
                double end = Windows::Time(w.endFrame);
                Clip c(end, false);
                std::vector<std::vector<double>> pos, scale;
                const int steps = 8;
                for (int i = 0; i <= steps; ++i) {
                    // The bow is 0 at both ends and 1 halfway, so curve and hop bend the path
                    // without moving the release or the sweet spot. With curve 20 the middle key
                    // has x = 9 + 20 = 29.
                    double u = static_cast<double>(i) / steps;
                    double bow = 4 * u * (1 - u);
                    pos.push_back({w.travel * u, rx + (sx - rx) * u + curve * bow,
                                   ry + (sy - ry) * u + hop * bow});
                    // The size grows with the square of u, from 0.5 at the hand through about 0.66
                    // halfway to 1.15 at the plate, so the ball seems to speed up as it nears.
                    scale.push_back({w.travel * u, 0.5 + 0.65 * u * u, 0.5 + 0.65 * u * u});
                }
                // Past the plate at the same speed.
                double k = (end - w.travel) / w.travel;
                pos.push_back({end, sx + (sx - rx) * k, sy + (sy - ry) * k});
                scale.push_back({end, 1.15 + 0.5 * k, 1.15 + 0.5 * k});
                c.Track("", "position", pos).Track("", "scale", scale);
                for (int i = 0; i < 9; ++i) c.Event(Windows::Time(w.open[i]), methods[i]);
                c.Event(end, "EndAnimaion");
                // The state id is the same in both worlds; only the clip address carries the world
                // letter. Each ball template holds ten states, one per tier.
                std::string id = "EnemyBall" + N(stage) + "_" + N(tier);
                std::string clip =
                    std::string("match/ball_") + (parallel ? "p" : "n") + N(stage) + "_" + N(tier);
                out.clips[clip] = c.Json();
                states[id] = clip;
            }
            std::string tname = parallel ? "match/p_ball" + N(stage) : "match/ball" + N(stage);
            // The ball is placed at the release point, the same as the first position key, so it
            // doesn't jump when a clip starts.
            out.templates[tname] = Obj(parallel ? "pBall" + N(stage) : "ball" + N(stage), {rx, ry},
                                       {Sprite("match/ball", 9),
                                        {{"type", "EnemyBallController"}},
                                        AnimatorOf(states, "")});
        }
    }
}

// ----- batters

namespace {
// Paths start at Rig because the left-handed batter is made by flipping Rig, which lets both sides
// share one set of clips. The bat values repeat the template's positions. BuildBatters sets no
// active flag on BrokenBat, so the 0 here is what marks it hidden for clips that don't animate it.
const RestPose kBatterRest = {
    {{"Rig/Body", "position"}, {0, 0}},     {{"Rig/Body", "scale"}, {1, 1}},
    {{"Rig/Body", "rotation"}, {0}},        {{"Rig/Bat", "rotation"}, {100}},
    {{"Rig/Bat", "scale"}, {1, 1}},         {{"Rig/Bat", "active"}, {1}},
    {{"Rig/BrokenBat", "active"}, {0}},     {{"Rig/BrokenBat", "position"}, {10, -4}},
    {{"Rig/BrokenBat", "rotation"}, {100}}, {{"Rig/Bat", "position"}, {10, -4}},
};

void BatterClips(Content& out) {
    // Adds the common prefix and the batter rest pose, so the clips below need only a short name.
    auto put = [&](const std::string& n, Clip c) {
        Put(out, "match/batter_" + n, std::move(c), kBatterRest);
    };
    {
        Clip c(1.6, true);
        c.Track("Rig/Body", "position", {{0, 0, 0}, {0.8, 0, 1.5}, {1.6, 0, 0}});
        c.Track("Rig/Bat", "rotation", {{0, 100}, {0.8, 96}, {1.6, 100}});
        put("wait", c);
    }
    {
        Clip c(1.0, true);
        c.Track("Rig/Body", "scale", {{0, 1.04, 0.96}, {0.5, 1.05, 0.95}, {1.0, 1.04, 0.96}});
        c.Track("Rig/Body", "position", {{0, 0, -1.5}});
        // The raised bat at 125 and position (8, -2) is also the first key of the batting clip, so
        // a swing from this pose starts without a jump.
        c.Track("Rig/Bat", "rotation", {{0, 125}, {0.5, 130}, {1.0, 125}});
        c.Track("Rig/Bat", "position", {{0, 8, -2}});
        put("ready", c);
    }
    {
        Clip c(2.0, true);
        c.Track("Rig/Body", "position", {{0, 0, 0}, {1.0, 0, 1}, {2.0, 0, 0}});
        c.Track("Rig/Bat", "rotation", {{0, 80}});
        put("idle", c);
    }
    {
        // Anticipation, a fast swing through the plate and the follow-through around the body.
        Clip c(0.45, false);
        // The bat draws back to 140, then turns 155 degrees in 0.06 seconds to reach -15 at 0.1.
        // The scale, position and body tracks share the key at 0.1, so change them together.
        c.Track("Rig/Bat", "rotation",
                {{0, 125}, {0.04, 140}, {0.1, -15}, {0.16, -90}, {0.3, -175}, {0.45, -180}});
        c.Track("Rig/Bat", "scale", {{0, 1, 1}, {0.1, 1.1, 1}, {0.16, 0.7, 1}, {0.3, 0.9, 1}});
        c.Track("Rig/Bat", "position", {{0, 8, -2}, {0.1, 12, -6}, {0.3, 6, 0}});
        c.Track("Rig/Body", "rotation", {{0, 4}, {0.1, -6}, {0.3, -10}, {0.45, -8}});
        c.Track("Rig/Body", "scale", {{0, 1.04, 0.96}, {0.1, 0.96, 1.04}, {0.3, 1, 1}});
        put("batting", c);
    }
    {
        Clip c(0.8, false);
        c.Track("Rig/Body", "rotation", {{0, 0}, {0.15, 6}, {0.3, -6}, {0.45, 5}, {0.6, 0}});
        c.Track("Rig/Body", "position", {{0, 0, 0}, {0.3, 0, -2}});
        c.Track("Rig/Bat", "rotation", {{0, 125}, {0.3, 90}});
        put("strike", c);
    }
    {
        Clip c(1.0, false);
        c.Track("Rig/Body", "rotation", {{0, 0}, {0.6, 10}});
        c.Track("Rig/Body", "position", {{0, 0, 0}, {0.6, 0, -4}});
        c.Track("Rig/Body", "scale", {{0, 1, 1}, {0.6, 1.03, 0.95}});
        c.Track("Rig/Bat", "rotation", {{0, 100}, {0.6, 20}});
        put("lose", c);
    }
    {
        Clip c(0.8, true);
        c.Track("Rig/Body", "position", {{0, 0, 0}, {0.2, 0, 9}, {0.4, 0, 0}, {0.8, 0, 0}});
        c.Track("Rig/Body", "scale",
                {{0, 1.06, 0.94}, {0.2, 0.95, 1.06}, {0.4, 1.06, 0.94}, {0.55, 1, 1}});
        c.Track("Rig/Bat", "rotation", {{0, 80}, {0.2, 95}, {0.4, 80}});
        put("win", c);
    }
    {
        Clip c(1.3, false);
        // The whole bat goes off and the broken one comes on at the same time, 0.1, so exactly one
        // of them shows. The broken bat's first keys repeat the rest angle and position, then it
        // falls away.
        c.Track("Rig/Bat", "active", {{0, 1}, {0.1, 0}}, true);
        c.Track("Rig/BrokenBat", "active", {{0, 0}, {0.1, 1}}, true);
        c.Track("Rig/BrokenBat", "rotation", {{0.1, 100}, {0.7, -110}, {1.3, -120}});
        c.Track("Rig/BrokenBat", "position", {{0.1, 10, -4}, {0.7, 24, -34}, {1.3, 25, -35}});
        c.Track("Rig/Body", "rotation", {{0, 0}, {0.15, -8}, {0.3, 8}, {0.45, -5}, {0.6, 0}});
        c.Event(1.3, "EndBattingAnimation");
        put("strike_broken", c);
    }
    {
        Clip c(1.3, false);
        c.Track("Rig/Bat", "rotation", {{0, 125}, {0.04, 140}, {0.1, -15}});
        c.Track("Rig/Bat", "active", {{0, 1}, {0.1, 0}}, true);
        c.Track("Rig/BrokenBat", "active", {{0, 0}, {0.1, 1}}, true);
        // Here the bat is mid-swing when it breaks, so the broken one starts at -15, the angle the
        // bat has just reached, and spins on from there.
        c.Track("Rig/BrokenBat", "rotation", {{0.1, -15}, {0.7, -200}, {1.3, -210}});
        c.Track("Rig/BrokenBat", "position", {{0.1, 12, -6}, {0.7, 32, -34}, {1.3, 33, -35}});
        c.Track("Rig/Body", "rotation", {{0, 4}, {0.1, -8}, {0.3, 6}, {0.5, -4}, {0.7, 0}});
        c.Event(1.3, "EndBattingAnimation");
        put("batting_broken", c);
    }
    {
        Clip c(1.0, true);
        c.Track("", "scale", {{0, 0.95, 0.95}, {0.5, 1.06, 1.06}, {1.0, 0.95, 0.95}});
        // Stored without the batter rest pose: this clip runs on the aura's own Animator, where
        // the empty path means the aura itself and no Rig child exists.
        out.clips["match/batter_aura"] = c.Json();
    }
}
}  // namespace

// Makes 26 templates, 13 bats for each of two sides. The clips are shared and the bat sprites are
// made once per bat, so only the bat addresses, the side and the names differ. The bats list needs
// 13 rows with wood, shade and grip.
void BuildBatters(const json& looks, Content& out) {
    BatterClips(out);
    std::map<std::string, std::string> states = {{"wait", "match/batter_wait"},
                                                 {"ready", "match/batter_ready"},
                                                 {"idle", "match/batter_idle"},
                                                 {"batting", "match/batter_batting"},
                                                 {"strike", "match/batter_strike"},
                                                 {"lose", "match/batter_lose"},
                                                 {"win", "match/batter_win"},
                                                 {"strikeBroken", "match/batter_strike_broken"},
                                                 {"battingBroken", "match/batter_batting_broken"}};
    const json& bats = looks.at("bats");
    for (int bat = 1; bat <= 13; ++bat) {
        const json& b = bats.at(bat - 1);
        BatSprites(bat, {b.at("wood"), b.at("shade"), b.at("grip")}, out.sprites);
        for (int side = 0; side < 2; ++side) {
            json aura = Obj(
                "spAura", {0, 2},
                {Sprite("match/aura", 5), AnimatorOf({{"pulse", "match/batter_aura"}}, "pulse")});
            json rig = Obj(
                "Rig", {0, 0}, json::array(),
                {aura, Obj("Shadow", {0, -40}, {Sprite("match/shadow", 4, {{"size", {44, 12}}})}),
                 Obj("Body", {0, 0}, {Sprite("match/batter_body", 6)}),
                 Obj("Bat", {10, -4}, {Sprite("match/bat_" + N(bat), 7)}),
                 Obj("BrokenBat", {10, -4}, {Sprite("match/bat_broken_" + N(bat), 7)})});
            // Flipping Rig turns body, bats, aura and shadow together. The clips don't touch Rig's
            // own scale, so the flip survives them.
            if (side == 1) rig["scale"] = {-1, 1};
            double x = side == 0 ? -34 : 34;
            json kira = {Obj("batterKira1", {-20, 34}, {Sprite("match/kira", 10)}),
                         Obj("batterKira2", {18, 42}, {Sprite("match/kira", 10)}),
                         Obj("batterKira3", {24, 18}, {Sprite("match/kira", 10)})};
            json children = {rig};
            // The kira are added beside Rig, not under it, so the flip doesn't reach them and they
            // keep the same places on both sides.
            for (auto& k : kira) children.push_back(k);
            std::string name = (side == 0 ? "BatterR" : "BatterL") + N(bat);
            out.templates[std::string("match/batter_") + (side == 0 ? "r" : "l") + N(bat)] =
                Obj(name, {x, 0}, {{{"type", "BatterController"}}, AnimatorOf(states, "wait")},
                    children);
        }
    }
}

// ----- hit balls

namespace {
// The empty path is the ball itself. Its rest scale of 1.2 is also the first scale key of the
// flights below.
const RestPose kHitRest = {
    {{"", "alpha"}, {1}},         {{"", "scale"}, {1.2, 1.2}},  {{"Trail", "alpha"}, {1}},
    {{"Burst", "active"}, {0}},   {{"Burst", "scale"}, {1, 1}}, {{"Burst", "alpha"}, {1}},
    {{"Burst", "rotation"}, {0}},
};

// From the bat to the UFO; the burst at the impact.
Clip HitClip(double impact, double bend, const std::string& burst, double burstScale) {
    // The flight starts at the sweet spot where BuildBalls brings the pitch, (2, -146). That point
    // is written again in ReflectClip and in the hit ball template, so all of them must move
    // together.
    const double sx = 2, sy = -146, ux = 0, uy = 150;
    // The burst's last key is at impact + 0.34, so 0.36 lets it fade out before the end event.
    double len = impact + 0.36;
    Clip c(len, false);
    std::vector<std::vector<double>> pos, scale;
    for (int i = 0; i <= 6; ++i) {
        double u = i / 6.0;
        // This eases from 0 to 1 and is about 0.59 at half time; the speed falls from 1.35 at the
        // bat to 0.65 at the UFO. The bend is measured on e, not u, so it is widest halfway along
        // the path and zero at both ends.
        double e = 1 - (1 - u) * (1 - u) * 0.35 - 0.65 * (1 - u);  // fast out of the bat
        double bow = 4 * e * (1 - e);
        pos.push_back({impact * u, sx + (ux - sx) * e + bend * bow, sy + (uy - sy) * e});
        scale.push_back({impact * u, 1.2 - 0.75 * e, 1.2 - 0.75 * e});
    }
    c.Track("", "position", pos).Track("", "scale", scale);
    // At the impact the ball and trail vanish and the burst turns on in the same instant. The
    // burst has no position track: as a child of the ball it appears where the flight ends.
    c.Track("", "alpha", {{0, 1}, {impact, 0}}, true);
    c.Track("Trail", "alpha", {{0, 1}, {impact, 0}}, true);
    c.Track("Burst", "active", {{0, 0}, {impact, 1}}, true);
    // The template gives all hit balls the "p" burst sprite, so each clip sets its own from time
    // 0.
    c.SpriteTrack("Burst", {{0, burst}});
    c.Track("Burst", "scale",
            {{impact, burstScale * 0.5, burstScale * 0.5},
             {impact + 0.3, burstScale * 2.2, burstScale * 2.2}});
    c.Track("Burst", "alpha", {{impact, 1}, {impact + 0.12, 1}, {impact + 0.34, 0}});
    c.Track("Burst", "rotation", {{impact, 0}, {impact + 0.34, 30}});
    c.Event(impact, "Explotion");
    c.Event(len, "EndAnimation");
    return c;
}

// Hit only well enough to come back: up to the pitcher, who knocks it back down.
Clip ReflectClip(double side) {
    Clip c(0.75, false);
    // The ball rises to y 76 in 0.3 seconds, then drops out to the side. Side is -1 for R and 1
    // for L, so R ends at x -80. The burst shows only from 0.3 to 0.45 and the ball stays visible.
    c.Track("", "position", {{0, 2, -146}, {0.3, side * 30, 76}, {0.75, side * 80, -262}});
    c.Track("", "scale", {{0, 1.2, 1.2}, {0.3, 0.6, 0.6}, {0.75, 1.4, 1.4}});
    c.Track("Trail", "alpha", {{0, 1}, {0.3, 0}}, true);
    c.Track("Burst", "active", {{0, 0}, {0.3, 1}, {0.45, 0}}, true);
    c.SpriteTrack("Burst", {{0, "match/hit_burst_g"}});
    c.Track("Burst", "scale", {{0.3, 0.8, 0.8}, {0.45, 2, 2}});
    // This ending has an event name of its own, unlike the "EndAnimation" that HitClip sends.
    c.Event(0.75, "EndAnimationP10");
    return c;
}
}  // namespace

// Makes four kinds of flight, each with a "_last" version, and two reflected ones: ten clips that
// all 13 hit balls share. Only the trail sprite depends on the bat.
void BuildHitBalls(const json& looks, Content& out) {
    struct Kind {
        const char* code;
        double impact, bend, scale;
    };
    // A shorter impact time means a faster ball over the same distance, and the sign of bend picks
    // the side it curves to. The last number sizes the burst: for "p" it grows from 0.7 to 3.08.
    const Kind kinds[] = {
        {"p", 0.30, 10, 1.4}, {"s", 0.26, -6, 1.8}, {"g", 0.36, 16, 1.1}, {"o", 0.44, -22, 0.9}};
    std::map<std::string, std::string> states;
    for (const Kind& k : kinds) {
        std::string burst = std::string("match/hit_burst_") + k.code;
        Put(out, std::string("match/hit_") + k.code, HitClip(k.impact, k.bend, burst, k.scale),
            kHitRest);
        // The same flight with a burst 1.6 times as large.
        Put(out, std::string("match/hit_") + k.code + "_last",
            HitClip(k.impact, k.bend, burst, k.scale * 1.6), kHitRest);
        states[k.code] = std::string("match/hit_") + k.code;
        states[std::string(k.code) + "_last"] = std::string("match/hit_") + k.code + "_last";
    }
    Put(out, "match/hit_p10_R", ReflectClip(-1), kHitRest);
    Put(out, "match/hit_p10_L", ReflectClip(1), kHitRest);
    states["better_ok_p10_R"] = "match/hit_p10_R";
    states["better_ok_p10_L"] = "match/hit_p10_L";
    (void)looks;
    for (int bat = 1; bat <= 13; ++bat) {
        json burst = Obj("Burst", {0, 0}, {Sprite("match/hit_burst_p", 11)});
        // Starts hidden; the clips turn the burst on at the impact.
        burst["active"] = false;
        out.templates["match/hit_ball" + N(bat)] =
            Obj("hitBall" + N(bat), {2, -146},
                {Sprite("match/ball", 9), {{"type", "HitBallController"}}, AnimatorOf(states, "")},
                {Obj("Trail", {0, -20}, {Sprite("match/trail_" + N(bat), 8)}), burst});
    }
}

// ----- UFOs

namespace {
// These values agree with the template, where Beam and Burst start inactive and Glow has alpha
// 0.5. Change both together.
const RestPose kUfoRest = {
    {{"", "position"}, {0, 0}},        {{"Hull", "scale"}, {1, 1}},
    {{"Hull", "color"}, {1, 1, 1, 1}}, {{"Hull", "active"}, {1}},
    {{"Glow", "alpha"}, {0.5}},        {{"Beam", "active"}, {0}},
    {{"Burst", "active"}, {0}},        {{"Burst", "scale"}, {0.3, 0.3}},
    {{"Burst", "alpha"}, {1}},         {{"Hull", "position"}, {0, 0}},
};

void UfoClips(Content& out) {
    {
        Clip c(1.1, false);
        // The UFO drops from 140 above its place, dips 6 below and settles at 0. The beam is on
        // from 0.7 to 1.05, so AppearEnemy at 0.9 falls while it shines.
        c.Track("", "position", {{0, 0, 140}, {0.7, 0, -6}, {0.9, 0, 2}, {1.1, 0, 0}});
        c.Track("Hull", "scale",
                {{0, 0.4, 0.4}, {0.7, 1.05, 0.95}, {0.9, 0.97, 1.03}, {1.1, 1, 1}});
        c.Track("Beam", "active", {{0, 0}, {0.7, 1}, {1.05, 0}}, true);
        c.Track("Glow", "alpha", {{0, 0}, {0.7, 0}, {0.8, 1}, {0.9, 0.2}, {1.0, 1}, {1.1, 0.5}});
        c.Event(0.9, "AppearEnemy");
        c.Event(1.1, "EndAnimation");
        Put(out, "match/ufo_appear", c, kUfoRest);
    }
    {
        Clip c(2.0, true);
        c.Track("", "position", {{0, 0, 0}, {1.0, 0, 3}, {2.0, 0, 0}});
        c.Track("Glow", "alpha", {{0, 0.3}, {0.5, 0.9}, {1.0, 0.3}, {1.5, 0.9}, {2.0, 0.3}});
        Put(out, "match/ufo_idle", c, kUfoRest);
    }
    {
        Clip c(0.45, false);
        c.Track(
            "Hull", "scale",
            {{0, 1, 1}, {0.06, 1.22, 0.76}, {0.18, 0.9, 1.12}, {0.3, 1.03, 0.97}, {0.45, 1, 1}});
        c.Track("Hull", "color", {{0, 1, 0.5, 0.45, 1}, {0.3, 1, 1, 1, 1}});
        // The hit jolts only the Hull, whereas the idle bob and the arrival move the root.
        c.Track("Hull", "position", {{0, 0, 6}, {0.18, 0, -2}, {0.45, 0, 0}});
        c.Track("Glow", "alpha", {{0, 1}, {0.45, 0.5}});
        Put(out, "match/ufo_damage", c, kUfoRest);
    }
    {
        Clip c(1.5, false);
        std::vector<std::vector<double>> shake;
        // Seventeen keys, 0.05 apart, swing the hull between -4 and 4 up to 0.8. The key added at
        // 0.85 brings it back to the centre at the moment it is switched off.
        for (int i = 0; i <= 16; ++i) shake.push_back({0.05 * i, i % 2 ? 4.0 : -4.0, 0});
        shake.push_back({0.85, 0, 0});
        c.Track("Hull", "position", shake);
        c.Track("Hull", "color", {{0, 1, 1, 1, 1}, {0.8, 1, 0.35, 0.3, 1}});
        c.Track("Hull", "active", {{0, 1}, {0.85, 0}}, true);
        c.Track(
            "Glow", "alpha",
            {{0, 1}, {0.1, 0.2}, {0.2, 1}, {0.3, 0.2}, {0.4, 1}, {0.5, 0.2}, {0.6, 1}, {0.85, 0}});
        // The burst starts at 0.8, just before the hull goes at 0.85, so there is no gap with
        // neither on screen.
        c.Track("Burst", "active", {{0, 0}, {0.8, 1}}, true);
        c.Track("Burst", "scale", {{0.8, 0.3, 0.3}, {1.1, 1.6, 1.6}, {1.5, 1.9, 1.9}});
        c.Track("Burst", "alpha", {{0.8, 1}, {1.1, 1}, {1.5, 0}});
        c.Event(0.8, "ExplosionUfo");
        c.Event(1.5, "EndAnimation");
        Put(out, "match/ufo_destruction", c, kUfoRest);
    }
}
}  // namespace

void BuildUfos(const json& looks, Content& out) {
    UfoClips(out);
    std::map<std::string, std::string> states = {{"Appear", "match/ufo_appear"},
                                                 {"Idle", "match/ufo_idle"},
                                                 {"Damage1", "match/ufo_damage"},
                                                 {"Destruction", "match/ufo_destruction"}};
    // Destruction has no follow-up, so a destroyed UFO doesn't return to Idle.
    std::map<std::string, std::string> next = {{"Appear", "Idle"}, {"Damage1", "Idle"}};
    for (int world = 0; world < 2; ++world) {
        bool parallel = world == 1;
        const json& rows = looks.at(parallel ? "parallel" : "normal");
        // The parallel world has ten UFOs against eleven in the normal one; BuildHolders uses the
        // same counts.
        int last = parallel ? 10 : 11;
        for (int stage = 1; stage <= last; ++stage) {
            std::string key = (parallel ? "p" : "n") + N(stage);
            UfoSprite(key, LookOf(rows.at(stage - 1)), out.sprites);
            json beam = Obj("Beam", {0, -70}, {Sprite("match/ufo_beam", 0)});
            json burst = Obj("Burst", {0, 0}, {Sprite("match/ufo_burst", 12)});
            beam["active"] = false;
            burst["active"] = false;
            std::string name = parallel ? "pUfo" + N(stage) : "ufo" + N(stage);
            out.templates[parallel ? "match/p_ufo" + N(stage) : "match/ufo" + N(stage)] =
                Obj(name, {0, 0}, {{{"type", "UfoController"}}, AnimatorOf(states, "Idle", next)},
                    {beam, Obj("Glow", {0, -6}, {Sprite("match/ufo_glow", 1, {{"alpha", 0.5}})}),
                     Obj("Hull", {0, 0}, {Sprite("match/ufo_" + key, 2)}), burst});
        }
    }
}

// ----- damage numbers

void BuildDamageNumbers(Content& out) {
    // Each place is both a child name in the template and a track path in the clip, so one array
    // serves both and keeps them in step.
    const char* places[6] = {"num1", "num10", "num100", "num1000", "num10000", "num100000"};
    {
        Clip c(1.1, false);
        // The rise moves the root, while each digit pops and fades on its own. No track touches a
        // digit's position, which leaves it free to be set elsewhere.
        c.Track("", "position", {{0, 0, 0}, {0.15, 0, 8}, {0.6, 0, 12}, {1.1, 0, 16}});
        for (const char* p : places) {
            c.Track(p, "scale", {{0, 1.6, 1.6}, {0.12, 0.9, 0.9}, {0.2, 1, 1}});
            c.Track(p, "alpha", {{0, 1}, {0.75, 1}, {1.1, 0}});
        }
        out.clips["match/damage_rise"] = c.Json();
    }
    struct Size {
        const char* key;
        const char* name;
        double width, width1;
    };
    // Sizes l, m and s, with the two widths that go into the component as NumWidth and Num1Width.
    // All six digits start at x 0, so the template itself doesn't spread them.
    const Size sizes[] = {{"l", "UfoDamageNumL", 16, 12},
                          {"m", "UfoDamageNumM", 13, 10},
                          {"s", "UfoDamageNumS", 11, 8}};
    for (const Size& z : sizes) {
        json digits = json::array();
        for (const char* p : places) {
            json n = {{"type", "NumberObjController"}};
            // Each digit object carries the addresses of all ten digit sprites of its size, Num0
            // to Num9, and starts out showing 0.
            for (int d = 0; d < 10; ++d)
                n["Num" + N(d)] = std::string("match/dmg_") + z.key + "_" + N(d);
            digits.push_back(
                Obj(p, {0, 175}, {Sprite(std::string("match/dmg_") + z.key + "_0", 12), n}));
        }
        out.templates[std::string("match/damage_num_") + z.key] =
            Obj(z.name, {0, 0},
                {{{"type", "DamageNumController"}, {"NumWidth", z.width}, {"Num1Width", z.width1}},
                 AnimatorOf({{"rise", "match/damage_rise"}}, "rise")},
                digits);
    }
}

// ----- backgrounds

void BuildBackgrounds(const json& looks, Content& out) {
    for (int world = 0; world < 2; ++world) {
        bool parallel = world == 1;
        const json& rows = looks.at(parallel ? "parallel" : "normal");
        // Both worlds get 11 backgrounds, so the parallel looks need an eleventh row that the
        // pitchers and UFOs don't read.
        for (int stage = 1; stage <= 11; ++stage)
            Background((parallel ? "p" : "n") + N(stage), LookOf(rows.at(stage - 1)), parallel,
                       out.sprites);
    }
}

// ----- holders

void BuildHolders(Content& out) {
    json pm = {{"type", "PitcherManager"}};
    for (int i = 1; i <= 11; ++i) pm["pitcher" + N(i)] = "match/pitcher" + N(i);
    for (int i = 1; i <= 9; ++i) pm["pPitcher" + N(i)] = "match/p_pitcher" + N(i);
    pm["pPitcher10R"] = "match/p_pitcher10R";
    pm["pPitcher10L"] = "match/p_pitcher10L";
    // Pitchers, batters and UFOs have tracks near 0 and take their height from the holder. The
    // ball holders sit at the origin, and their tracks use full coordinates: a pitch starts at y
    // 74, just above the 66 given here, so moving this holder means moving the release point as
    // well.
    out.templates["match/pitcher_manager"] = Obj("PitcherManager", {0, 66}, {pm});

    json em = {{"type", "EnemyBallManager"}};
    for (int i = 1; i <= 11; ++i) {
        em["ball" + N(i)] = "match/ball" + N(i);
        em["pBall" + N(i)] = "match/p_ball" + N(i);
    }
    out.templates["match/enemy_ball_manager"] = Obj("EnemyBallManager", {0, 0}, {em});

    json bm = {{"type", "BatterManager"}};
    for (int i = 1; i <= 13; ++i) {
        bm["BatterR" + N(i)] = "match/batter_r" + N(i);
        bm["BatterL" + N(i)] = "match/batter_l" + N(i);
    }
    out.templates["match/batter_manager"] = Obj("BatterManager", {0, -150}, {bm});

    json hm = {{"type", "HitBallManager"}};
    for (int i = 1; i <= 13; ++i) hm["ball" + N(i)] = "match/hit_ball" + N(i);
    out.templates["match/hit_ball_manager"] = Obj("HitBallManager", {0, 0}, {hm});

    json um = {{"type", "UfoManager"}};
    for (int i = 1; i <= 11; ++i) um["ufo" + N(i)] = "match/ufo" + N(i);
    for (int i = 1; i <= 10; ++i) um["pUfo" + N(i)] = "match/p_ufo" + N(i);
    out.templates["match/ufo_manager"] = Obj("UfoManager", {0, 160}, {um});

    out.templates["match/damage_num_manager"] = Obj("DamageNumManager", {0, 0},
                                                    {{{"type", "DamageNumManager"},
                                                      {"UfoDamageNumL", "match/damage_num_l"},
                                                      {"UfoDamageNumM", "match/damage_num_m"},
                                                      {"UfoDamageNumS", "match/damage_num_s"}}});

    json bg = {{"type", "BackgroundController"}};
    for (int i = 1; i <= 11; ++i) {
        bg["BG" + N(i)] = "match/bg_n" + N(i);
        bg["pBG" + N(i)] = "match/bg_p" + N(i);
        bg["BGMargin" + N(i)] = "match/bg_n" + N(i) + "_margin";
        bg["pBGMargin" + N(i)] = "match/bg_p" + N(i) + "_margin";
    }
    // Stage 1 of the normal world is the sprite it starts with; the others are reached through the
    // bg fields. Orders of -20 and -21 put the background below the actors' sprites, with the
    // margin lowest.
    json o = Obj("Background", {0, 0, 5}, {Sprite("match/bg_n1", -20), bg},
                 {Obj("Margin", {0, 0}, {Sprite("match/bg_n1_margin", -21)})});
    out.templates["match/background"] = o;
}

}  // namespace actorgen
