/*
 * Tests the clock's ISO text, its calendar arithmetic in local time and its virtual mode. The
 * calendar tests hold a Zone object that sets the time zone of the whole process, because their
 * expected values depend on it. The virtual clock test compares plain seconds and needs none.
 */
#include "platform/system/clock.h"

#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <limits>

#include "services_fixture.h"

using namespace sb;

namespace {
// POSIX zone rules need no zone database on the machine.
class Zone {
  public:
    explicit Zone(const char* tz) {
        // The text is copied before setenv, which may invalidate the pointer that getenv returned.
        // tzset then makes the C library read the new value.
        if (const char* old = getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string old_;
    // Tells a TZ that was empty from one that was not set, so that the destructor restores the
    // first and removes the second.
    bool had_ = false;
};
// POSIX offsets count westwards, so -9 means nine hours ahead of UTC.
constexpr const char* kTokyo = "JST-9";
// Five hours behind UTC, with summer time from the second Sunday of March to the first Sunday of
// November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
}  // namespace

class ClockTest : public ServicesTest {
  protected:
    void TearDown() override {
        Clock::SetReal();
        ServicesTest::TearDown();
    }
};

TEST_F(ClockTest, IsoTextRoundTripsInLocalTime) {
    Zone z(kTokyo);
    double t = 0;
    ASSERT_TRUE(Clock::ParseIso("2026-12-26T09:00:00", t));
    EXPECT_EQ(t, 1798243200.0);  // 00:00 UTC
    EXPECT_EQ(Clock::FormatIso(t), "2026-12-26T09:00:00");
    // Fractions are cut off, not rounded: 0.9 seconds later is still the same text.
    EXPECT_EQ(Clock::FormatIso(t + 0.9), "2026-12-26T09:00:00");
    LocalDateTime l = Clock::Local(t);
    EXPECT_EQ(l.year, 2026);
    EXPECT_EQ(l.hour, 9);
    EXPECT_EQ(Clock::FromLocal(l), t);
}

TEST_F(ClockTest, ParsingAcceptsIsoFormsAndRejectsTheRest) {
    Zone z(kTokyo);
    struct Case {
        const char* text;
        bool ok;
        double epoch;
    };
    // Text without an offset is read as Tokyo time, so 09:00 is 00:00 UTC. An offset in the text
    // wins over the zone: 01:30 at +01:30 and 19:00 of the day before at -0500 are the same
    // moment.
    const Case cases[] = {
        {"2026-12-26T09:00:00", true, 1798243200},
        {"2026-12-26 09:00:00", true, 1798243200},
        {"2026-12-26T09:00:00.750", true, 1798243200},
        {"2026-12-26T00:00:00Z", true, 1798243200},
        {"2026-12-26T01:30:00+01:30", true, 1798243200},
        {"2026-12-25T19:00:00-0500", true, 1798243200},
        {"2024-02-29T00:00:00", true, 1709132400},
        {"2025-02-29T00:00:00", false, 0},
        {"2026-13-01T00:00:00", false, 0},
        {"2026-12-26T24:00:00", false, 0},
        {"2026-12-26T09:60:00", false, 0},
        {"2026/12/26 09:00:00", false, 0},
        {"12/26/2026 9:00:00 AM", false, 0},  // a locale-formatted date of old saves
        {"2026-12-26", false, 0},
        {"2026-12-26T09:00:00junk", false, 0},
        {"2026-12-26T09:00:00.", false, 0},
        {"2026-12-26T09:00:00+9", false, 0},
        {"", false, 0},
        {"２０２６-12-26T09:00:00", false, 0},
        {"0000-01-01T00:00:00", false, 0},  // there is no year 0
        {"10000-01-01T00:00:00", false, 0},
        {"0001-01-01T00:00:00", true, -62135629200},
    };
    for (const auto& c : cases) {
        double t = -1;
        EXPECT_EQ(Clock::ParseIso(c.text, t), c.ok) << c.text;
        // The value left behind by a rejected text is not checked.
        if (c.ok) {
            EXPECT_EQ(t, c.epoch) << c.text;
        }
    }
}

TEST_F(ClockTest, DatesOutsideYearsOneTo9999AreWrittenAtTheNearestEndAndReadBack) {
    Zone z(kTokyo);
    struct Case {
        double epoch;
        const char* text;
    };
    // The ends are those of local years: Tokyo's year 1 begins at -62135629200, so one second less
    // is already clamped. NaN goes to the early end.
    const Case cases[] = {
        {std::nan(""), "0001-01-01T00:00:00"},
        {-std::numeric_limits<double>::infinity(), "0001-01-01T00:00:00"},
        {-1e300, "0001-01-01T00:00:00"},
        {-62135629201, "0001-01-01T00:00:00"},
        {std::numeric_limits<double>::infinity(), "9999-12-31T23:59:59"},
        {1e300, "9999-12-31T23:59:59"},
        {253402268400, "9999-12-31T23:59:59"},  // the first second of year 10000
    };
    for (const auto& c : cases) {
        std::string text = Clock::FormatIso(c.epoch);
        EXPECT_EQ(text, c.text) << c.epoch;
        double back = 0;
        // Whatever FormatIso writes must be text that ParseIso takes, and that accepts years 1 to
        // 9999 only.
        EXPECT_TRUE(Clock::ParseIso(text, back)) << text;
    }
}

TEST_F(ClockTest, NextLocalMidnightIsTheFollowingDayEvenAcrossSummerTime) {
    struct Case {
        const char* zone;
        const char* now;
        const char* midnight;
        double hours;  // from `now`
    };
    // Adding 24 hours would miss midnight on the two days when New York changes its clocks, which
    // last 23 and 25 hours. A time that is itself midnight gives the next one, 24 hours on in
    // Tokyo.
    const Case cases[] = {
        {kTokyo, "2026-12-26T23:59:00", "2026-12-27T00:00:00", 1.0 / 60},
        {kTokyo, "2026-12-31T12:00:00", "2027-01-01T00:00:00", 12},
        {kTokyo, "2028-02-28T00:00:00", "2028-02-29T00:00:00", 24},
        {kTokyo, "2026-12-27T00:00:00", "2026-12-28T00:00:00", 24},
        {kNewYork, "2026-03-07T12:00:00", "2026-03-08T00:00:00", 12},
        {kNewYork, "2026-03-08T00:00:00", "2026-03-09T00:00:00", 23},  // clocks go forward
        {kNewYork, "2026-11-01T00:00:00", "2026-11-02T00:00:00", 25},  // and back
    };
    for (const auto& c : cases) {
        // Lives for one pass, so the previous zone is undone before the next is set; parsing and
        // formatting must both happen while it stands.
        Zone z(c.zone);
        double now = 0;
        ASSERT_TRUE(Clock::ParseIso(c.now, now));
        double m = Clock::NextLocalMidnight(now);
        EXPECT_EQ(Clock::FormatIso(m), c.midnight) << c.zone << " " << c.now;
        EXPECT_NEAR((m - now) / 3600, c.hours, 1e-9) << c.zone << " " << c.now;
    }
}

TEST_F(ClockTest, TheVirtualClockFollowsFramesAndJumps) {
    Clock::SetVirtual(1798243200);
    EXPECT_TRUE(Clock::IsVirtual());
    EXPECT_EQ(Clock::Now(), 1798243200);
    Frames(60);
    // One sixtieth has no exact binary form, hence the tolerance.
    EXPECT_NEAR(Clock::Now(), 1798243201, 1e-6);
    Clock::Advance(3600);
    EXPECT_NEAR(Clock::Now(), 1798246801, 1e-6);
    // In the background the game does not tick, but the wall clock goes on.
    Engine::SetApplicationPaused(true);
    // Thirty frames in the background still count as half a second.
    Frames(30);
    Engine::SetApplicationPaused(false);
    EXPECT_NEAR(Clock::Now(), 1798246801.5, 1e-6);
    // An engine reset sets frame time back to zero; the clock does not go back with it.
    Engine::Reset();
    Frames(6);
    EXPECT_NEAR(Clock::Now(), 1798246801.6, 1e-6);
    Clock::SetReal();
    // Loose bounds for real time: 1.7e9 lies in late 2023 and 1e10 in the year 2286.
    EXPECT_GT(Clock::Now(), 1.7e9);
    Clock::Advance(1e6);  // no effect on the real clock
    EXPECT_LT(Clock::Now(), 1e10);
}
