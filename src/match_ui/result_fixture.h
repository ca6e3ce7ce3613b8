#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace game {

class UiController;

// Plays one result on the match canvas as the match controller would hand it over, so the
// result screens run before every mode exists: credits the match's coins, notes the pitches
// counted for the interstitial, then starts the mode's result.
//
// Settings: {"ui": path of the UiController, "mode": "normal|challenge|revenge3|parallel",
//            "codes": ["p",...], "coins": 0, "before": [0,0,0,0], "after": [0,0,0,0],
//            "win": false (runs and parallel; normal reads after[0]), "newBest": false,
//            "counts": [AllBall, Special, Perfect, Great, Good, Bad] or the ten parallel
//            counters, "maxCombo", "ufoDamage", "batDamage", "score", "lastPos": 0,
//            "gymOpen": false, "pitches": 0, "delay": 0.5}
class ResultFixture : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

  private:
    sb::Routine Play();
    void ShowResult();
    sb::Weak<sb::GameObject> ui_;
    std::string mode_ = "normal";
    std::vector<std::string> codes_;
    std::vector<int> before_, after_, counts_;
    int coins_ = 0, maxCombo_ = 0, ufoDamage_ = 0, batDamage_ = 0, score_ = 0, lastPos_ = 0,
        pitches_ = 0;
    bool win_ = false, newBest_ = false, gymOpen_ = false;
    float delay_ = 0.5f;
};

}  // namespace game
