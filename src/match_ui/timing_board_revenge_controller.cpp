/*
 * Shows the six totals of a run through a chain of counters and raises myEvent at the end.
 * Configure binds and hides the counters; both SetTiming overloads end in the same chain, so a
 * stored record and loose numbers are displayed alike.
 */
#include "match_ui/timing_board_revenge_controller.h"

#include "match_ui/counter_chain.h"
#include "match_ui/timing_number_controller.h"
#include "platform/core/log.h"
#include "state/revenge_score_data.h"

namespace game {

void TimingBoardRevengeController::Configure(const sb::Settings&) {
    struct Counter {
        TimingNumberController** field;
        const char* name;
    };
    for (Counter c :
         {Counter{&AllBall, "AllBall"}, Counter{&Special, "Special"}, Counter{&Perfect, "Perfect"},
          Counter{&Great, "Great"}, Counter{&Good, "Good"}, Counter{&Bad, "Bad"}}) {
        // Only direct lookups by name are made here; a missing object or component leaves the
        // field null and logs an error.
        sb::GameObject* o = gameObject()->Find(c.name);
        *c.field = o ? o->GetComponent<TimingNumberController>() : nullptr;
        if (!*c.field)
            sb::log::Error("[TimingBoardRevengeController] '" + name() + "' has no counter '" +
                           c.name + "'");
        else
            o->SetActive(false);
    }
}

void TimingBoardRevengeController::SetTiming(int nAll, int nS, int nP, int nG1, int nG2, int nB) {
    numAll = nAll;
    numS = nS;
    numP = nP;
    numG1 = nG1;
    numG2 = nG2;
    numB = nB;
    // The counters appear in list order, the ball total first. ShowCoin is the method the chain is
    // given to start a counter with its value.
    CounterChain<TimingNumberController>::Run({{AllBall, numAll},
                                               {Special, numS},
                                               {Perfect, numP},
                                               {Great, numG1},
                                               {Good, numG2},
                                               {Bad, numB}},
                                              &TimingNumberController::ShowCoin,
                                              [this] { OnShow(); });
}

// Field order matters: the six arguments are plain ints, so a swapped pair would still compile.
void TimingBoardRevengeController::SetTiming(const RevengeScoreData& d) {
    SetTiming(d.AllBall, d.Special, d.Perfect, d.Great, d.Good, d.Bad);
}

void TimingBoardRevengeController::OnShow() {
    myEvent.Invoke();
}

}  // namespace game
