/*
 * Plays a text script of pointer, key and application actions into a run. Parse splits the lines
 * into events at fixed frames and reactions to trace events. OnTrace turns matching reactions into
 * due events, and Apply, called with the current frame, runs what has come due through InputFeed,
 * the focused text field, the scene or the systems. Apply has to come after the frame's input
 * flags are cleared, or its presses would be lost. The hooks for coordinates, clicks and the clock
 * are shared by all scripts.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/input/internal/event_pump.h"
#include "platform/input/internal/input_feed.h"
#include "platform/input/text_editing.h"
#include "platform/scene/world.h"

namespace sb {

namespace {
std::function<Vec2(Vec2)>& RefToWin() {
    static std::function<Vec2(Vec2)> f;
    return f;
}
std::function<std::optional<Vec2>(GameObject*)>& ClickResolver() {
    static std::function<std::optional<Vec2>(GameObject*)> f;
    return f;
}
std::function<void(double)>& ClockHook() {
    static std::function<void(double)> f;
    return f;
}

// Reads "VERB ARGS" (after an optional "try"); an empty string, or the message.
std::string ParseVerb(std::istringstream& ls, InputScript::Event& e) {
    if (!(ls >> e.verb)) return "expected a verb";
    // "try" marks the verb tolerant: when it cannot be carried out in the run, Run logs that and
    // goes on. Mistakes in the script text still fail the parse.
    if (e.verb == "try") {
        e.tolerant = true;
        if (!(ls >> e.verb)) return "try needs a verb";
    }
    if (e.verb == "tap" || e.verb == "press") {
        if (!(ls >> e.pos.x >> e.pos.y)) return e.verb + " needs X Y";
        // Checked here so that NaN, infinity and huge values never reach the pointer.
        if (!std::isfinite(e.pos.x) || !std::isfinite(e.pos.y) ||
            std::fabs(e.pos.x) > InputScript::kMaxCoordinate ||
            std::fabs(e.pos.y) > InputScript::kMaxCoordinate)
            return e.verb + " needs X Y within the screen's reach";
    } else if (e.verb == "click") {
        if (!(ls >> e.path)) return "click needs a path";
    } else if (e.verb == "type") {
        // The text shares the path field and is a single word, since reading stops at a space.
        if (!(ls >> e.path)) return "type needs a text";
    } else if (e.verb == "clock") {
        std::string s;
        if (!(ls >> s) || s.empty() || (s[0] != '+' && s[0] != '-')) return "clock needs +SECONDS";
        // from_chars accepts a minus but no plus, so a leading plus is stepped over: "+30" is read
        // from "30", "-30" as it stands.
        auto* first = s.data() + (s[0] == '+' ? 1 : 0);
        auto [end, ec] = std::from_chars(first, s.data() + s.size(), e.seconds);
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(e.seconds) ||
            std::fabs(e.seconds) > InputScript::kMaxClockJump)
            return "clock needs +SECONDS, at most " +
                   std::to_string(static_cast<long long>(InputScript::kMaxClockJump));
    } else if (e.verb != "release" && e.verb != "enter" && e.verb != "back" && e.verb != "pause" &&
               e.verb != "resume" && e.verb != "quit") {
        return "unknown verb '" + e.verb + "'";
    }
    std::string extra;
    // Leftover words are an error, so "back 5" is refused instead of running as "back".
    if (ls >> extra) return "unexpected '" + extra + "'";
    return {};
}

// Compares a traced value with a script's text: numbers by value, so "2" matches 2 and 2.0.
bool Matches(const TraceValue& v, const std::string& want) {
    return std::visit(
        [&](auto&& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return x == want;
            } else if constexpr (std::is_same_v<T, bool>) {
                return want == (x ? "true" : "false");
            } else {
                double d = 0;
                auto [end, ec] = std::from_chars(want.data(), want.data() + want.size(), d);
                // The whole text must be a number: "2x" does not match 2.
                return ec == std::errc() && end == want.data() + want.size() &&
                       d == static_cast<double>(x);
            }
        },
        v);
}
}  // namespace

void InputScript::SetReferenceToWindow(std::function<Vec2(Vec2)> f) {
    RefToWin() = std::move(f);
}
void InputScript::SetClickResolver(std::function<std::optional<Vec2>(GameObject*)> f) {
    ClickResolver() = std::move(f);
}
void InputScript::SetClockHook(std::function<void(double)> f) {
    ClockHook() = std::move(f);
}

Vec2 InputScript::ReferenceToWindow(Vec2 p) {
    // With no mapping set, reference units count as two pixels each: (100, 200) becomes (200,
    // 400).
    return RefToWin() ? RefToWin()(p) : Vec2{p.x * 2, p.y * 2};
}

bool InputScript::Load(const std::string& file, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        if (error) *error = "input script '" + file + "' is a folder";
        return false;
    }
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        if (error) *error = "input script '" + file + "' cannot be read";
        return false;
    }
    std::string text;
    char buf[1 << 16];
    // The last, partial block makes read fail yet still leaves bytes, hence the gcount test.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        text.append(buf, static_cast<size_t>(f.gcount()));
        // Tested after each block, so an endless input stops just past the limit instead of
        // filling memory.
        if (text.size() > kMaxBytes) {
            if (error)
                *error = "input script '" + file + "' is longer than " +
                         std::to_string(kMaxBytes >> 20) + " MiB";
            return false;
        }
    }
    if (f.bad()) {
        if (error) *error = "input script '" + file + "' cannot be read";
        return false;
    }
    return Parse(text, error);
}

bool InputScript::Parse(const std::string& text, std::string* error) {
    // Whatever an earlier script left is dropped first, so loading replaces and never adds.
    events_.clear();
    reactions_.clear();
    next_ = 0;
    {
        std::lock_guard lock(dueMu_);
        due_.clear();
    }
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& m) {
        if (error) *error = "input script line " + std::to_string(n) + ": " + m;
        return false;
    };
    while (std::getline(in, line)) {
        ++n;
        auto hash = line.find('#');
        // A '#' starts a comment anywhere in the line, even inside the text of a "type".
        if (hash != std::string::npos) line = line.substr(0, hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream ls(line);
        Event e;
        e.line = n;
        std::string first;
        ls >> first;
        if (first == "on") {
            Reaction r;
            if (!(ls >> r.event)) return fail("on needs an event name");
            std::string tok;
            bool delay = false;
            // The delay ends the loop before another word is read, which leaves the stream at the
            // verb for ParseVerb. "on error message=x +2 tap 100 200" thus gives one field, delay
            // 2 and a tap: an error traced in frame 10 presses in frame 12.
            while (!delay && ls >> tok) {
                if (tok[0] == '+') {
                    auto [end, ec] =
                        std::from_chars(tok.data() + 1, tok.data() + tok.size(), r.delay);
                    if (ec != std::errc() || end != tok.data() + tok.size() || r.delay < 0 ||
                        r.delay > kMaxFrame)
                        return fail("bad delay '" + tok + "'");
                    delay = true;
                    continue;
                }
                auto eq = tok.find('=');
                if (eq == std::string::npos || eq == 0)
                    return fail("expected KEY=VALUE or +FRAMES, not '" + tok + "'");
                // Splits at the first '=', so the value may contain more of them or be empty.
                r.fields.emplace_back(tok.substr(0, eq), tok.substr(eq + 1));
            }
            if (!delay) return fail("on needs +FRAMES before its verb");
            if (std::string m = ParseVerb(ls, e); !m.empty()) return fail(m);
            r.action = e;
            reactions_.push_back(std::move(r));
            continue;
        }
        auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), e.frame);
        // The whole word has to be the number: "12x" is refused, and so is a number too big for
        // the frame's type.
        if (ec != std::errc() || end != first.data() + first.size())
            return fail("expected a frame number or on");
        if (e.frame < 1) return fail("frames start at 1");
        if (e.frame > kMaxFrame)
            return fail("frame " + first + " is beyond the last frame a run can reach");
        if (std::string m = ParseVerb(ls, e); !m.empty()) return fail(m);
        events_.push_back(e);
    }
    // Lines may come in any order, while Apply walks them by rising frame. The stable sort keeps
    // lines of the same frame in file order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Finished() const {
    std::lock_guard lock(dueMu_);
    // A tap's release still to come counts as unfinished, so a run that waits for this does not
    // end with the pointer held.
    return next_ >= events_.size() && !releaseFrame_ && due_.empty();
}

void InputScript::OnTrace(std::int64_t frame, std::string_view event,
                          std::span<const TraceField> fields) {
    for (const Reaction& r : reactions_) {
        if (r.event != event) continue;
        // Every field the script names must be present and match. A reaction that names none
        // matches each event of that name.
        bool all = std::all_of(r.fields.begin(), r.fields.end(), [&](const auto& want) {
            auto f = std::find_if(fields.begin(), fields.end(),
                                  [&](const TraceField& t) { return t.key == want.first; });
            return f != fields.end() && Matches(f->value, want.second);
        });
        if (!all) continue;
        // The reaction is copied, not used up, so it fires again each time its event comes.
        Event e = r.action;
        e.frame = frame + r.delay;
        std::lock_guard lock(dueMu_);
        due_.push_back(e);
    }
}

bool InputScript::Apply(std::int64_t frame, std::string* error) {
    // The release comes before this frame's verbs. With taps at frames 10 and 11, frame 11 first
    // lets go of the first tap; otherwise the second press would be ignored as already held.
    if (releaseFrame_ && *releaseFrame_ <= frame) {
        InputFeed::Release(releasePos_);
        releaseFrame_.reset();
    }
    // Uses <= so that verbs of frames that were passed over run late instead of being lost.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        if (!Run(events_[next_++], frame, error)) return false;
    }
    // Reactions due by now, in the order their events came; those the verbs themselves set off
    // wait for the next frame.
    std::vector<Event> now;
    {
        // Due events are moved out under the lock and run after it is released. A verb can cause a
        // trace event, and OnTrace would then wait for the same lock on the same thread.
        std::lock_guard lock(dueMu_);
        auto split = std::stable_partition(due_.begin(), due_.end(),
                                           [&](const Event& e) { return e.frame <= frame; });
        now.assign(due_.begin(), split);
        due_.erase(due_.begin(), split);
    }
    for (const Event& e : now)
        if (!Run(e, frame, error)) return false;
    return true;
}

bool InputScript::Run(const Event& e, std::int64_t frame, std::string* error) {
    auto fail = [&](const std::string& m) {
        std::string where = "input script line " + std::to_string(e.line) + " (frame " +
                            std::to_string(frame) + "): ";
        // A tolerant failure reports success, so Apply carries on with the next verb.
        if (e.tolerant) {
            log::Info(where + "skipped, " + m);
            return true;
        }
        if (error) *error = where + m;
        return false;
    };
    if (e.verb == "tap" || e.verb == "press") {
        Vec2 w = ReferenceToWindow(e.pos);
        InputFeed::Press(w);
        if (e.verb == "tap") {
            // Only the press happens now; Apply sends the release at the next frame, at the same
            // spot.
            releaseFrame_ = frame + 1;
            releasePos_ = w;
        }
    } else if (e.verb == "release") {
        // Releases where the pointer is now, since the verb takes no position.
        InputFeed::Release(Input::mousePosition());
    } else if (e.verb == "click") {
        GameObject* o = World::Find(e.path);
        if (!o) return fail("click: no active object '" + e.path + "'");
        // Without a resolver there is no position, and the click fails as it does for a hidden
        // object.
        std::optional<Vec2> p = ClickResolver() ? ClickResolver()(o) : std::nullopt;
        if (!p) return fail("click: '" + e.path + "' is hidden or has no rect");
        InputFeed::Press(*p);
        releaseFrame_ = frame + 1;
        releasePos_ = *p;
    } else if (e.verb == "type" || e.verb == "enter") {
        TextEditing* field = EventPump::TextFocus();
        if (!field) return fail(e.verb + ": no text field is being edited");
        if (e.verb == "type")
            field->Insert(e.path);
        else
            field->EndEdit();
    } else if (e.verb == "back") {
        InputFeed::Back();
    } else if (e.verb == "pause") {
        systems::SetApplicationPaused(true);
    } else if (e.verb == "resume") {
        systems::SetApplicationPaused(false);
    } else if (e.verb == "clock") {
        // With no clock hook set, the verb does nothing and still counts as done.
        if (ClockHook()) ClockHook()(e.seconds);
    } else if (e.verb == "quit") {
        systems::Quit();
    }
    return true;
}

}  // namespace sb
