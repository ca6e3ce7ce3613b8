#include "match_ui/count_up.h"

#include "audio/sound_data.h"
#include "match_ui/result_se.h"

namespace game {

sb::Routine CountUp(int from, int target, int steps, std::function<void(int)> show,
                    std::function<void()> done) {
    // Taken from the target, not the distance. From 100 to 150 in 15 steps adds 10 a frame: 140
    // shows on the fourth, then stays until the last shows 150.
    const int stepSize = target / steps;
    int running = from;
    show(running);
    PlayResultSe(SoundData::SE_UI_RESULT_COIN_COUNT);
    for (int step = 1; step <= steps; ++step) {
        co_await sb::NextFrame{};
        running += stepSize;
        if (step == steps) break;
        if (running < target) show(running);
        PlayResultSe(SoundData::SE_UI_RESULT_COIN_COUNT);
    }
    show(target);
    done();
}

}  // namespace game
