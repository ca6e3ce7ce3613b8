#include "platform/system/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/time/time.h"

namespace sb {

namespace {
struct VirtualClock {
    std::mutex mu;
    bool on = false;
    double now = 0;
    double lastUnscaled = 0;
    std::int64_t lastFrame = 0;
};
VirtualClock& V() {
    static VirtualClock v;
    return v;
}

// The virtual clock follows the frames' real time (which passes in the background too), so a
// headless frame moves it by exactly
// its 1/60 s. A frame clock that started again from zero (an engine reset in tests) counts from
// there; the wall clock never goes back.
void Follow(VirtualClock& v) {
    double ut = Time::realtimeSinceStartup();
    std::int64_t frame = Time::frameCount();
    bool restarted = frame < v.lastFrame || ut < v.lastUnscaled;
    v.now += restarted ? ut : ut - v.lastUnscaled;
    v.lastUnscaled = ut;
    v.lastFrame = frame;
}

bool Digits(const std::string& s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

int DaysInMonth(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : d[m - 1];
}
}  // namespace

double Clock::Now() {
    auto& v = V();
    {
        std::lock_guard lock(v.mu);
        if (v.on) {
            Follow(v);
            return v.now;
        }
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetVirtual(double epochSeconds) {
    auto& v = V();
    std::lock_guard lock(v.mu);
    v.on = true;
    v.now = epochSeconds;
    v.lastUnscaled = Time::realtimeSinceStartup();
    v.lastFrame = Time::frameCount();
}

void Clock::SetReal() {
    auto& v = V();
    std::lock_guard lock(v.mu);
    v.on = false;
}

bool Clock::IsVirtual() {
    auto& v = V();
    std::lock_guard lock(v.mu);
    return v.on;
}

void Clock::Advance(double seconds) {
    auto& v = V();
    std::lock_guard lock(v.mu);
    if (!v.on || !std::isfinite(seconds)) return;
    Follow(v);
    v.now += seconds;
}

LocalDateTime Clock::Local(double epochSeconds) {
    // Dates are written as four-digit years: anything outside years 1 to 9999 (or not a number)
    // becomes the nearest end, so that every written date reads back.
    static const double earliest = FromLocal({1, 1, 1, 0, 0, 0});
    static const double latest = FromLocal({9999, 12, 31, 23, 59, 59});
    if (!(epochSeconds >= earliest)) epochSeconds = earliest;
    if (epochSeconds > latest) epochSeconds = latest;
    std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {
std::tm ToTm(const LocalDateTime& l) {
    std::tm tm{};
    tm.tm_year = l.year - 1900;
    tm.tm_mon = l.month - 1;
    tm.tm_mday = l.day;
    tm.tm_hour = l.hour;
    tm.tm_min = l.minute;
    tm.tm_sec = l.second;
    return tm;
}
}  // namespace

double Clock::FromLocal(const LocalDateTime& l) {
    std::tm tm = ToTm(l);
    tm.tm_isdst = -1;  // let the zone say whether summer time applies
    return static_cast<double>(std::mktime(&tm));
}

double Clock::NextLocalMidnight(double epochSeconds) {
    LocalDateTime l = Local(epochSeconds);
    l.day += 1;  // mktime carries the day over into the next month or year
    l.hour = l.minute = l.second = 0;
    return FromLocal(l);
}

std::string Clock::FormatIso(double epochSeconds) {
    LocalDateTime l = Local(epochSeconds);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", l.year, l.month, l.day, l.hour,
                  l.minute, l.second);
    return buf;
}

// "YYYY-MM-DDTHH:MM:SS" local time; a space may stand for the T, fractions of a second are
// dropped, and a trailing "Z" or "+HH:MM" names the offset instead of the local zone.
bool Clock::ParseIso(const std::string& s, double& epochSeconds) {
    LocalDateTime l;
    if (!Digits(s, 0, 4, l.year) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, l.month) ||
        s[7] != '-' || !Digits(s, 8, 2, l.day) || (s[10] != 'T' && s[10] != ' ') ||
        !Digits(s, 11, 2, l.hour) || s[13] != ':' || !Digits(s, 14, 2, l.minute) || s[16] != ':' ||
        !Digits(s, 17, 2, l.second))
        return false;
    if (l.year < 1 || l.month < 1 || l.month > 12 || l.day < 1 ||
        l.day > DaysInMonth(l.year, l.month) || l.hour > 23 || l.minute > 59 || l.second > 59)
        return false;
    size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        ++i;
        size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == start) return false;
    }
    if (i == s.size()) {
        epochSeconds = FromLocal(l);
        return true;
    }
    int offset = 0;
    if (s[i] == 'Z' && i + 1 == s.size()) {
        offset = 0;
    } else if (s[i] == '+' || s[i] == '-') {
        int oh = 0, om = 0;
        size_t j = i + 1;
        if (!Digits(s, j, 2, oh)) return false;
        j += 2;
        if (j < s.size() && s[j] == ':') ++j;
        if (!Digits(s, j, 2, om) || j + 2 != s.size() || oh > 23 || om > 59) return false;
        offset = (oh * 60 + om) * 60 * (s[i] == '-' ? -1 : 1);
    } else {
        return false;
    }
    std::tm tm = ToTm(l);
    epochSeconds = static_cast<double>(timegm(&tm)) - offset;
    return true;
}

}  // namespace sb
