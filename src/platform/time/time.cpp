#include "platform/time/time.h"

namespace sb {

void Time::BeginFrame(double unscaledDt, double realDt) {
    ++frame_;
    rt_ += realDt;
    udt_ = unscaledDt;
    dt_ = unscaledDt * scale_;
    ut_ += udt_;
    t_ += dt_;
}

void Time::Reset() {
    dt_ = udt_ = t_ = ut_ = rt_ = 0;
    scale_ = 1;
    frame_ = 0;
}

}  // namespace sb
