/*
 * Turns a table row into the opening frames of one ball's timing windows. Row entries are pairs,
 * blended from tier 1 to tier 10. The sweet spot is placed around the travel time first, then
 * early windows are laid backwards and late ones forwards.
 */
#include "pitch_schedule.h"

#include <algorithm>
#include <cmath>

namespace actorgen {

namespace {
double Lerp(const nlohmann::ordered_json& pair, double u) {
    return pair[0].get<double>() * (1 - u) + pair[1].get<double>() * u;
}
int Frames(double a, double b, double u) {
    return static_cast<int>(std::lround(a * (1 - u) + b * u));
}
}  // namespace

Windows Schedule(const nlohmann::ordered_json& row, int tier) {
    const double u = (tier - 1) / 9.0;
    Windows w;
    w.travel = Lerp(row["travel"], u);
    int early[5], late[2];
    for (int i = 0; i < 5; ++i)
        early[i] = std::max(
            1, Frames(row["early"][0][i].get<double>(), row["early"][1][i].get<double>(), u));
    for (int i = 0; i < 2; ++i)
        late[i] = std::max(
            1, Frames(row["late"][0][i].get<double>(), row["late"][1][i].get<double>(), u));
    // The sweet spot is never narrower than two frames.
    int best1 =
        std::max(2, Frames(row["best1"][0].get<double>(), row["best1"][1].get<double>(), u));
    int centre = static_cast<int>(std::lround(w.travel * 60));
    // With a travel of 1 s and best1 = 5, the centre is 60 and the window runs from 58 up to 63.
    int s1 = centre - best1 / 2;
    w.open[5] = s1;
    for (int i = 4; i >= 0; --i) w.open[i] = w.open[i + 1] - early[i];
    // Never before the ball has left the hand.
    if (w.open[0] < 2) {
        int shift = 2 - w.open[0];
        // Moving all six keeps their widths; the later entries are derived from open[5]
        // afterwards.
        for (int i = 0; i <= 5; ++i) w.open[i] += shift;
    }
    w.open[6] = w.open[5] + best1;
    w.open[7] = w.open[6] + late[0];
    w.open[8] = w.open[7] + late[1];
    w.endFrame = std::max(w.open[8] + 4, static_cast<int>(std::lround(w.travel * 60 * 1.45)));
    return w;
}

}  // namespace actorgen
