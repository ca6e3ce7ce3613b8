#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace game {

class BatSelectController;
class BatSelectParallel;

// Plays the match controller's part for the bat selection fixtures: writes the chosen saved
// state, opens the selection in its mode, stores what the player picks and marks it, takes the
// offers. What happens is traced as "bat_select" lines.
//
// Settings: {"mode":"normal|run|parallel", "selection","parallel": paths,
//            "batList","evo","evo2","hp","maxHp": lists, "lastBat","lastPos","lastBatR",
//            "lastBatL": numbers, "plusHp","plusAtk": flags}
class BatSelectShowcase : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

  private:
    sb::Routine Open();
    void OpenRun(bool slide, bool transition, bool reset, bool bgm);
    BatSelectController* Selection() const;
    BatSelectParallel* Parallel() const;

    sb::Weak<sb::GameObject> selection_, parallel_;
    std::string mode_ = "normal";
    std::vector<int> batList_, evo_, evo2_, hp_, maxHp_;
    int lastBat_ = 1, lastPos_ = 0, lastBatR_ = 1, lastBatL_ = 2;
    bool plusHp_ = false, plusAtk_ = false;
};

}  // namespace game
