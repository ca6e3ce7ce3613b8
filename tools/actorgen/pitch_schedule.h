#pragma once

#include <array>
#include <nlohmann/json.hpp>

namespace actorgen {

// The timing windows of one ball, in frames of 1/60 s after the release. Every window opens
// half a frame after a frame boundary, so a window of k frames is open for exactly k polls.
struct Windows {
    double travel = 0;  // seconds from the release to the sweet spot's centre
    // Opening frames: good, great, best4, best3, best2, best1, late great, late good, none.
    std::array<int, 9> open{};
    int endFrame = 0;  // the ball has passed: EndAnimaion
    static double Time(int frame) { return (frame + 0.5) / 60.0; }
};

// A stage row of the pitch table at a tier 1 to 10.
Windows Schedule(const nlohmann::ordered_json& row, int tier);

}  // namespace actorgen
