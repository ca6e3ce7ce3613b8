#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sb {

class GameObject;

// The headless runner's scripted input: one event a line, "FRAME VERB ARGS":
//   tap X Y | press X Y | release | click PATH | back | pause | resume | clock +SECONDS
// Coordinates are reference units (270 x 480, origin top left). Blank lines and "#" comments
// are skipped.
class InputScript {
  public:
    struct Event {
        std::int64_t frame = 0;
        std::string verb;
        Vec2 pos{};
        std::string path;
        double seconds = 0;
        int line = 0;
    };

    bool Load(const std::string& file, std::string* error);
    bool Parse(const std::string& text, std::string* error);
    const std::vector<Event>& events() const { return events_; }

    // Feeds this frame's events; false (with the message) on a script error.
    bool Apply(std::int64_t frame, std::string* error);
    bool Finished() const { return next_ >= events_.size() && !releaseFrame_; }

    // Hooks the other services provide.
    static void SetReferenceToWindow(std::function<Vec2(Vec2)> f);
    static void SetClickResolver(std::function<std::optional<Vec2>(GameObject*)> f);
    static void SetClockHook(std::function<void(double)> f);
    static Vec2 ReferenceToWindow(Vec2 p);

  private:
    std::vector<Event> events_;
    size_t next_ = 0;
    std::optional<std::int64_t> releaseFrame_;
    Vec2 releasePos_{};
};

}  // namespace sb
