#pragma once

#include <cstdint>
#include <string>

namespace sb {

// Local calendar time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The wall clock: real, or virtual (headless runs, tests) set at start and advanced by frames
// and by the script's `clock` verb. The virtual clock follows the frames' unscaled time by itself
// (nothing needs to advance it per frame); Advance is the script's jump.
class Clock {
  public:
    static double Now();  // seconds since the Unix epoch
    static void SetVirtual(double epochSeconds);
    static void SetReal();
    static bool IsVirtual();
    static void Advance(double seconds);  // virtual only
    static LocalDateTime Local(double epochSeconds);
    static LocalDateTime LocalNow() { return Local(Now()); }
    static double FromLocal(const LocalDateTime& t);
    static double NextLocalMidnight(double epochSeconds);
    // ISO 8601 local time "2026-12-26T09:00:00"; false when the text does not parse.
    static std::string FormatIso(double epochSeconds);
    static bool ParseIso(const std::string& text, double& epochSeconds);
};

}  // namespace sb
