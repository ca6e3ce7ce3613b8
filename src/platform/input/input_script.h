#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace sb {

class GameObject;
struct TraceField;

// The headless runner's scripted input: one event a line, "FRAME VERB ARGS":
//   tap X Y | press X Y | release | click PATH | back | pause | resume | clock +SECONDS
//   | type TEXT (into the text field being edited) | enter (ends its editing)
//   | quit (ends the run as the system's quit does)
// or a reaction, "on EVENT [KEY=VALUE]... +FRAMES VERB ARGS": the verb runs FRAMES frames after
// every trace event of that name whose fields match. "try VERB ARGS" turns a verb that cannot run
// (a click on an absent or hidden object) into a logged no-op. Coordinates are reference units
// (270 x 480, origin top left). Blank lines and "#" comments are skipped.
class InputScript {
  public:
    // Bounds of a script's numbers: frames and delays (some 580 years at 60 frames a second),
    // clock jumps (about 300 years), tap coordinates.
    static constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;
    static constexpr double kMaxClockJump = 1e10;
    static constexpr float kMaxCoordinate = 1e6f;
    // A longer script file is refused rather than read whole (a device such as /dev/zero has no
    // end).
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    struct Event {
        std::int64_t frame = 0;
        std::string verb;
        Vec2 pos{};
        std::string path;  // click's object, type's text
        double seconds = 0;
        bool tolerant = false;  // "try"
        int line = 0;
    };
    struct Reaction {
        std::string event;
        std::vector<std::pair<std::string, std::string>> fields;
        std::int64_t delay = 0;
        Event action;
    };

    bool Load(const std::string& file, std::string* error);
    bool Parse(const std::string& text, std::string* error);
    const std::vector<Event>& events() const { return events_; }
    const std::vector<Reaction>& reactions() const { return reactions_; }

    // Feeds this frame's events; false (with the message) on a script error.
    bool Apply(std::int64_t frame, std::string* error);
    bool Finished() const;

    // A traced event at `frame`: schedules the reactions it matches.
    void OnTrace(std::int64_t frame, std::string_view event, std::span<const TraceField> fields);

    // Hooks the other services provide.
    static void SetReferenceToWindow(std::function<Vec2(Vec2)> f);
    static void SetClickResolver(std::function<std::optional<Vec2>(GameObject*)> f);
    static void SetClockHook(std::function<void(double)> f);
    static Vec2 ReferenceToWindow(Vec2 p);

  private:
    bool Run(const Event& e, std::int64_t frame, std::string* error);

    std::vector<Event> events_;
    std::vector<Reaction> reactions_;
    size_t next_ = 0;
    std::optional<std::int64_t> releaseFrame_;
    Vec2 releasePos_{};
    // Scheduled reactions; events may be traced off the main thread.
    mutable std::mutex dueMu_;
    std::vector<Event> due_;
};

}  // namespace sb
