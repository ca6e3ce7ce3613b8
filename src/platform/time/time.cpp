/*
 * Advances the frame clock; the scaled step is worked out once in BeginFrame, so a new time scale
 * counts from the next frame.
 */
#include "platform/time/time.h"

#include "platform/time/internal/time_feed.h"

namespace sb {

void TimeFeed::BeginFrame(double unscaledDt, double realDt) {
    ++Time::frame_;
    Time::rt_ += realDt;
    Time::udt_ = unscaledDt;
    Time::dt_ = unscaledDt * Time::scale_;
    Time::ut_ += Time::udt_;
    Time::t_ += Time::dt_;
}

void TimeFeed::Reset() {
    Time::dt_ = Time::udt_ = Time::t_ = Time::ut_ = Time::rt_ = 0;
    Time::scale_ = 1;
    Time::frame_ = 0;
}

}  // namespace sb
