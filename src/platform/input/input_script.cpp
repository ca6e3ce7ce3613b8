#include "platform/input/input_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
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
    return RefToWin() ? RefToWin()(p) : Vec2{p.x * 2, p.y * 2};
}

bool InputScript::Load(const std::string& file, std::string* error) {
    std::ifstream f(file);
    if (!f) {
        if (error) *error = "input script '" + file + "' cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), error);
}

bool InputScript::Parse(const std::string& text, std::string* error) {
    events_.clear();
    next_ = 0;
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
        if (hash != std::string::npos) line = line.substr(0, hash);
        std::istringstream ls(line);
        Event e;
        e.line = n;
        if (!(ls >> e.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number");
        }
        if (e.frame < 1) return fail("frames start at 1");
        if (!(ls >> e.verb)) return fail("expected a verb");
        if (e.verb == "tap" || e.verb == "press") {
            if (!(ls >> e.pos.x >> e.pos.y)) return fail(e.verb + " needs X Y");
        } else if (e.verb == "click") {
            if (!(ls >> e.path)) return fail("click needs a path");
        } else if (e.verb == "clock") {
            std::string s;
            if (!(ls >> s) || s.empty() || (s[0] != '+' && s[0] != '-'))
                return fail("clock needs +SECONDS");
            try {
                e.seconds = std::stod(s);
            } catch (...) {
                return fail("clock needs +SECONDS");
            }
        } else if (e.verb != "release" && e.verb != "back" && e.verb != "pause" &&
                   e.verb != "resume") {
            return fail("unknown verb '" + e.verb + "'");
        }
        std::string extra;
        if (ls >> extra) return fail("unexpected '" + extra + "'");
        events_.push_back(e);
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Apply(std::int64_t frame, std::string* error) {
    if (releaseFrame_ && *releaseFrame_ <= frame) {
        Input::Release(releasePos_);
        releaseFrame_.reset();
    }
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        auto fail = [&](const std::string& m) {
            if (error)
                *error = "input script line " + std::to_string(e.line) + " (frame " +
                         std::to_string(frame) + "): " + m;
            return false;
        };
        if (e.verb == "tap" || e.verb == "press") {
            Vec2 w = ReferenceToWindow(e.pos);
            Input::Press(w);
            if (e.verb == "tap") {
                releaseFrame_ = frame + 1;
                releasePos_ = w;
            }
        } else if (e.verb == "release") {
            Input::Release(Input::mousePosition());
        } else if (e.verb == "click") {
            GameObject* o = World::Find(e.path);
            if (!o) return fail("click: no active object '" + e.path + "'");
            std::optional<Vec2> p = ClickResolver() ? ClickResolver()(o) : std::nullopt;
            if (!p) return fail("click: '" + e.path + "' is hidden or has no rect");
            Input::Press(*p);
            releaseFrame_ = frame + 1;
            releasePos_ = *p;
        } else if (e.verb == "back") {
            Input::Back();
        } else if (e.verb == "pause") {
            Engine::SetApplicationPaused(true);
        } else if (e.verb == "resume") {
            Engine::SetApplicationPaused(false);
        } else if (e.verb == "clock") {
            if (ClockHook()) ClockHook()(e.seconds);
        }
    }
    return true;
}

}  // namespace sb
