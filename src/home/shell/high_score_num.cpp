/*
 * Shows a score by handing nine digit widgets and two commas, bound by scene name in Configure, to
 * the shared digit row code.
 */
#include "home/shell/high_score_num.h"

#include "home/screens/digit_row.h"
#include "platform/scene/bind.h"
#include "widgets/number_controller.h"

namespace game {

void HighScoreNum::Configure(const sb::Settings&) {
    // Scene names carry the place value in full where the fields use a suffix: ScoreNum10000 goes
    // to HighScoreNum10t.
    sb::BindAll(this, {{"ScoreNum1", HighScoreNum1},
                       {"ScoreNum10", HighScoreNum10},
                       {"ScoreNum100", HighScoreNum100},
                       {"ScoreComma1", HighScoreNumComma1t},
                       {"ScoreNum1000", HighScoreNum1t},
                       {"ScoreNum10000", HighScoreNum10t},
                       {"ScoreNum100000", HighScoreNum100t},
                       {"ScoreComma2", HighScoreNumComma1m},
                       {"ScoreNum1000000", HighScoreNum1m},
                       {"ScoreNum10000000", HighScoreNum10m},
                       {"ScoreNum100000000", HighScoreNum100m}});
}

void HighScoreNum::SetScore(int cNum) {
    // The order is from the units up, so index i is the place of 10 to the power i: in 1,234,567
    // the 7 belongs to index 0 and the 1 to index 6.
    NumberController* const places[] = {HighScoreNum1,  HighScoreNum10,  HighScoreNum100,
                                        HighScoreNum1t, HighScoreNum10t, HighScoreNum100t,
                                        HighScoreNum1m, HighScoreNum10m, HighScoreNum100m};
    digit_row::FillScore(places, HighScoreNumComma1t, HighScoreNumComma1m, cNum);
}

}  // namespace game
