/*
 * Hands ten counts to ten two-digit counters that appear in sequence, then raises myEvent.
 * Configure must run first, because SetTiming pairs the counters it found with the counts and
 * leaves the order and the closing callback to CounterChain.
 */
#include "match_ui/timing_board_parallel.h"

#include "match_ui/counter_chain.h"
#include "match_ui/timing_number_center10.h"
#include "platform/core/log.h"

namespace game {

void TimingBoardParallel::Configure(const sb::Settings&) {
    struct Counter {
        // Address of the member to fill, which lets one loop bind ten pointers.
        TimingNumberCenter10** field;
        const char* name;
    };
    for (Counter c :
         {Counter{&NumSR, "NumSR"}, Counter{&NumSL, "NumSL"}, Counter{&NumPR, "NumPR"},
          Counter{&NumPL, "NumPL"}, Counter{&NumG1R, "NumG1R"}, Counter{&NumG1L, "NumG1L"},
          Counter{&NumG2R, "NumG2R"}, Counter{&NumG2L, "NumG2L"}, Counter{&NumBR, "NumBR"},
          Counter{&NumBL, "NumBL"}}) {
        sb::GameObject* o = gameObject()->Find(c.name);
        *c.field = o ? o->GetComponent<TimingNumberCenter10>() : nullptr;
        // A counter that was found implies that o is not null, so the else branch can hide it
        // without a further test.
        if (!*c.field)
            sb::log::Error("[TimingBoardParallel] '" + name() + "' has no counter '" + c.name +
                           "'");
        else
            o->SetActive(false);
    }
}

void TimingBoardParallel::SetTiming(int sr, int sl, int pr, int pl, int g1r, int g1l, int g2r,
                                    int g2l, int br, int bl) {
    nSR = sr;
    nSL = sl;
    nPR = pr;
    nPL = pl;
    nG1R = g1r;
    nG1L = g1l;
    nG2R = g2r;
    nG2L = g2l;
    nBR = br;
    nBL = bl;
    // The list order is the display order: right before left within each judgement. The closing
    // lambda captures this, so the board has to outlive the run.
    CounterChain<TimingNumberCenter10>::Run({{NumSR, nSR},
                                             {NumSL, nSL},
                                             {NumPR, nPR},
                                             {NumPL, nPL},
                                             {NumG1R, nG1R},
                                             {NumG1L, nG1L},
                                             {NumG2R, nG2R},
                                             {NumG2L, nG2L},
                                             {NumBR, nBR},
                                             {NumBL, nBL}},
                                            &TimingNumberCenter10::ShowNum, [this] { OnShow(); });
}

void TimingBoardParallel::OnShow() {
    myEvent.Invoke();
}

}  // namespace game
