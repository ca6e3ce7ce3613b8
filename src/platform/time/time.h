#pragma once

#include <cstdint>

namespace sb {

// Frame clock. Scaled time stops at time scale 0; unscaled time always runs.
class Time {
  public:
    static float deltaTime() { return static_cast<float>(dt_); }
    static float unscaledDeltaTime() { return static_cast<float>(udt_); }
    static double time() { return t_; }
    static double unscaledTime() { return ut_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static std::int64_t frameCount() { return frame_; }
    // Goes on while the application is in the background (the wall clock of headless runs).
    static double realtimeSinceStartup() { return rt_; }

  private:
    friend class TimeFeed;  // platform/time/internal/time_feed.h
    static inline double dt_ = 0, udt_ = 0, t_ = 0, ut_ = 0, rt_ = 0;
    static inline float scale_ = 1;
    static inline std::int64_t frame_ = 0;
};

}  // namespace sb
