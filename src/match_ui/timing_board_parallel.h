#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

class TimingNumberCenter10;

// The judgement board of a parallel match: special, perfect, great, good and strikes, each for
// the right and the left bat, shown one after another.
class TimingBoardParallel : public sb::Component {
  public:
    TimingNumberCenter10* NumSR = nullptr;
    TimingNumberCenter10* NumSL = nullptr;
    TimingNumberCenter10* NumPR = nullptr;
    TimingNumberCenter10* NumPL = nullptr;
    TimingNumberCenter10* NumG1R = nullptr;
    TimingNumberCenter10* NumG1L = nullptr;
    TimingNumberCenter10* NumG2R = nullptr;
    TimingNumberCenter10* NumG2L = nullptr;
    TimingNumberCenter10* NumBR = nullptr;
    TimingNumberCenter10* NumBL = nullptr;
    int nSR = 0, nSL = 0, nPR = 0, nPL = 0, nG1R = 0, nG1L = 0, nG2R = 0, nG2L = 0, nBR = 0,
        nBL = 0;
    sb::Event myEvent;

    void Configure(const sb::Settings&) override;
    void SetTiming(int sr, int sl, int pr, int pl, int g1r, int g1l, int g2r, int g2l, int br,
                   int bl);

  private:
    void OnShow();
};

}  // namespace game
