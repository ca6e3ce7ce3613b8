/*
 * Shows a score on nine digit places and either sets it at once or counts up to it in a routine.
 * Configure finds the places and separators and hides them; SetScore then draws one value, and
 * ShowScore raises myEvent when the final value stands. A listener must therefore be added before
 * ShowScore, since a small score raises the event inside the call.
 */
#include "match_ui/score_revenge_controller.h"

#include "audio/sound_data.h"
#include "match_ui/count_up.h"
#include "match_ui/result_se.h"
#include "platform/core/log.h"
#include "widgets/digit_places.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[ScoreRevengeController]";
}

void ScoreRevengeController::Configure(const sb::Settings&) {
    // Pairs each field with its child name, so one loop can find and hide all nine.
    struct Place {
        NumberController** field;
        const char* name;
    };
    const Place places[9] = {
        {&HighScoreNum1, "HighScoreNum1"},      {&HighScoreNum10, "HighScoreNum10"},
        {&HighScoreNum100, "HighScoreNum100"},  {&HighScoreNum1t, "HighScoreNum1t"},
        {&HighScoreNum10t, "HighScoreNum10t"},  {&HighScoreNum100t, "HighScoreNum100t"},
        {&HighScoreNum1m, "HighScoreNum1m"},    {&HighScoreNum10m, "HighScoreNum10m"},
        {&HighScoreNum100m, "HighScoreNum100m"}};
    for (const Place& p : places) {
        *p.field = NumberController::FindPlace(*this, kTag, p.name);
        if (*p.field) (*p.field)->gameObject()->SetActive(false);
    }
    HighScoreNumComma1t = gameObject()->Find("HighScoreNumComma1t");
    HighScoreNumComma1m = gameObject()->Find("HighScoreNumComma1m");
    for (sb::GameObject* comma : {HighScoreNumComma1t, HighScoreNumComma1m}) {
        if (comma)
            comma->SetActive(false);
        else
            sb::log::Error(std::string(kTag) + " '" + name() + "' misses a separator");
    }
}

// Ordered from ones to hundred millions, in line with the thousands-first order of the separators
// in SetScore.
std::array<NumberController*, 9> ScoreRevengeController::Places() const {
    return {HighScoreNum1,    HighScoreNum10, HighScoreNum100, HighScoreNum1t,  HighScoreNum10t,
            HighScoreNum100t, HighScoreNum1m, HighScoreNum10m, HighScoreNum100m};
}

int ScoreRevengeController::Digit(int n) {
    return NumberController::DigitCount(n);
}

void ScoreRevengeController::SetScore(int cNum) {
    const auto places = Places();
    const std::array<sb::GameObject*, 2> separators{HighScoreNumComma1t, HighScoreNumComma1m};
    ShowPlacesWithSeparators(places, separators, cNum);
}

void ScoreRevengeController::ShowScore(int score) {
    // Ends an earlier count, which would otherwise keep writing over the new value.
    count_.Stop();
    // 44 is shown at once without the end sound; 45 starts a count.
    if (score < kSteps) {
        SetScore(score);
        myEvent.Invoke();
        return;
    }
    count_ = StartRoutine(PlusNumAnimation(score));
}

sb::Routine ScoreRevengeController::PlusNumAnimation(int score) {
    co_await CountUp(
        0, score, kSteps, [this](int v) { SetScore(v); },
        [this] {
            PlayResultSe(SoundData::SE_UI_RESULT_COIN_DECIDE);
            myEvent.Invoke();
        });
}

}  // namespace game
