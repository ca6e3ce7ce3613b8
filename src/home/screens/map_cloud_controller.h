#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace game {

// A cloud that drifts across the sky from right to left, again and again, drawn on whole units.
//
// Settings: {"cloudType":1|2|3}: the fast (1) to slow (3) crossing.
class MapCloudController : public sb::Component {
  public:
    static constexpr int MINX = -160;
    static constexpr int MAXX = 170;
    // The band of sky between the header and the hills, where a cloud is seen drifting.
    static constexpr int MINY = 100;
    static constexpr int MAXY = 160;
    static constexpr int MAXSEC1 = 70;
    static constexpr int MINSEC1 = 67;
    static constexpr int MAXSEC2 = 110;
    static constexpr int MINSEC2 = 107;
    static constexpr int MAXSEC3 = 160;
    static constexpr int MINSEC3 = 157;

    int type = 1;
    int maxSec = 0;
    int minSec = 0;
    sb::Vec3 cashPosition{};

    // Where a cloud turns back, for a screen showing `halfWidth` units either side of the
    // centre: the limits above on the 270-unit reference and narrower screens, past the sides
    // (by the widest cloud's half) on wider ones, so no cloud appears or vanishes in sight.
    struct Span {
        float minX = MINX;
        float maxX = MAXX;
        // A crossing's seconds grow by this, so a cloud keeps the reference's speed.
        float Stretch() const { return (maxX - minX) / static_cast<float>(MAXX - MINX); }
    };
    static constexpr float kReferenceHalfWidth = 135;
    static constexpr float kCloudHalfWidth = 56;
    static Span SpanFor(float halfWidth);

    // The first crossing's time from x: the part of a full crossing of `t` reference seconds
    // left, down to the span's left end.
    static int FirstCrossing(int x, int t, float minX = MINX);

    void Configure(const sb::Settings& s) override;
    void Start() override;
    void LateUpdate() override;
    void OnPostRender() override;

  private:
    void Cross(float seconds);
    void Restart();
    bool holding_ = false;
    Span span_;
};

}  // namespace game
