#pragma once

#include "platform/core/math.h"

namespace sb {

// Local placement of an object relative to its parent. Rotation is in degrees about z; z orders
// drawing (larger z is further back) and is otherwise additive.
struct Transform {
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;
};

}  // namespace sb
