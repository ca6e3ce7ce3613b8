/*
 * Maps linear progress to eased progress, and finds a curve by its name. Evaluate deals with both
 * ends first, so the formulas below see only 0 < t < 1.
 */
#include "platform/tween/ease.h"

#include <cctype>
#include <cmath>
#include <string>

namespace sb {

float Evaluate(Ease e, float t, float s) {
    constexpr float kPi = 3.14159265358979f;
    // The ends are returned outright because some formulas miss them: InExpo at 0 would give
    // 2^-10, about 0.001. Linear passes a negative t through.
    if (t <= 0) return e == Ease::Linear ? t : 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            // u runs from -1 to 0, which mirrors the "in" curve: t = 0.5 gives -0.125 + 1 = 0.875.
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InBack:
            // Negative while t < s / (s + 1), about 0.63 with the default overshoot; t = 0.5 gives
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is a back curve at double speed and half height, with a larger overshoot
            // to match. At t = 0.5, u becomes -1 and the result is 0.5.
            float k = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::OutBounce: {
            // Four arcs of one parabola, each moved to its own centre and lifted so that
            // neighbours meet. The second dips to 0.75, and the last reaches 1 at t = 1: 0.015625
            // + 0.984375.
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
    }
    // Only a value outside the enum gets here, and it is treated as linear.
    return t;
}

Ease EaseFromName(std::string_view name, bool* ok) {
    std::string n;
    for (char c : name)
        if (c != '_' && c != '-' && c != ' ')
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keys must be lower case without separators, as the loop above leaves the name. A new ease
    // needs an entry here and a case in Evaluate.
    static const std::pair<const char*, Ease> table[] = {
        {"linear", Ease::Linear},         {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},       {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},       {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"inquart", Ease::InQuart},
        {"outquart", Ease::OutQuart},     {"inoutquart", Ease::InOutQuart},
        {"insine", Ease::InSine},         {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},   {"inexpo", Ease::InExpo},
        {"outexpo", Ease::OutExpo},       {"inback", Ease::InBack},
        {"outback", Ease::OutBack},       {"inoutback", Ease::InOutBack},
        {"outbounce", Ease::OutBounce},
    };
    for (auto& [k, e] : table)
        if (n == k) {
            if (ok) *ok = true;
            return e;
        }
    if (ok) *ok = false;
    return Ease::OutQuad;
}

}  // namespace sb
