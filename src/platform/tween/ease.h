#pragma once

#include <string_view>

namespace sb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

constexpr float kBackOvershoot = 1.70158f;

// t in [0,1] -> eased progress (back eases leave [0,1] by their overshoot).
float Evaluate(Ease e, float t, float overshoot = kBackOvershoot);
// "OutQuad", "outQuad", "out_quad"... -> ease; unknown names give OutQuad.
Ease EaseFromName(std::string_view name, bool* ok = nullptr);

}  // namespace sb
