/*
 * Moves one cloud leftwards in an endless chain of tweens: Start runs a shortened first crossing
 * from the x where the cloud was placed, and each finished crossing leads through Restart into a
 * full one from the right end. The ends come from span_, which Start fits to the camera before the
 * first crossing. Configure has to run before Start, which picks the range of seconds by type. For
 * drawing, LateUpdate rounds the position and OnPostRender puts the exact one back.
 */
#include "home/screens/map_cloud_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/settings.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace game {

MapCloudController::Span MapCloudController::SpanFor(float halfWidth) {
    Span s;
    // A taller screen's fitted width is the reference's, give or take rounding.
    if (halfWidth <= kReferenceHalfWidth + 0.5f) return s;
    // A half width of 200 gives -256 to 256, so Stretch() is 512 / 330, about 1.55.
    s.minX = std::min(s.minX, -(halfWidth + kCloudHalfWidth));
    s.maxX = std::max(s.maxX, halfWidth + kCloudHalfWidth);
    return s;
}

// Divides by the reference width, not the span's, so the speed is already right without Stretch():
// from x = 5 with t = 68, 165 / 330 * 68 gives 34 seconds to -160, and 53 to -256.
int MapCloudController::FirstCrossing(int x, int t, float minX) {
    return static_cast<int>(
        std::floor((static_cast<float>(x) - minX) / static_cast<float>(MAXX - MINX) * t));
}

void MapCloudController::Configure(const sb::Settings& s) {
    type = s.Int("cloudType", type);
}

void MapCloudController::Start() {
    if (const sb::Camera* cam = sb::Camera::Main())
        span_ = SpanFor(cam->orthographicSize() * cam->aspect());
    const float x = gameObject()->WorldPosition().x;
    const int y = sb::Random::Range(MINY, MAXY);
    switch (type) {
        case 1:
            maxSec = MAXSEC1, minSec = MINSEC1;
            break;
        case 2:
            maxSec = MAXSEC2, minSec = MINSEC2;
            break;
        case 3:
            maxSec = MAXSEC3, minSec = MINSEC3;
            break;
        default:
            break;
    }
    // A type outside 1 to 3 leaves both at 0, so the cloud stays where it was placed.
    if (maxSec <= minSec) {
        sb::log::Error("[MapCloudController] '" + name() + "' has no crossing type 1 to 3");
        return;
    }
    const int xi = static_cast<int>(std::trunc(x));
    gameObject()->SetWorldPosition({static_cast<float>(xi), static_cast<float>(y), 0});
    Cross(static_cast<float>(FirstCrossing(xi, sb::Random::Range(minSec, maxSec), span_.minX)));
}

void MapCloudController::Cross(float seconds) {
    sb::GameObject* o = gameObject();
    sb::tween::Float([o] { return o->WorldPosition().x; },
                     [o](float x) {
                         sb::Vec3 p = o->WorldPosition();
                         o->SetWorldPosition({x, p.y, p.z});
                     },
                     span_.minX, seconds)
        ->SetEase(sb::Ease::Linear)
        .SetTarget(o)
        .OnComplete([this] { Restart(); });
}

void MapCloudController::Restart() {
    const int y = sb::Random::Range(MINY, MAXY);
    gameObject()->SetWorldPosition({span_.maxX, static_cast<float>(y), 0});
    Cross(static_cast<float>(sb::Random::Range(minSec, maxSec)) * span_.Stretch());
}

void MapCloudController::LateUpdate() {
    cashPosition = transform().localPosition;
    holding_ = true;
    sb::Vec3 p = cashPosition;
    transform().localPosition = {std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)};
}

void MapCloudController::OnPostRender() {
    // Restores once per LateUpdate; a further call would write back a stale position.
    if (!holding_) return;
    holding_ = false;
    transform().localPosition = cashPosition;
}

}  // namespace game
