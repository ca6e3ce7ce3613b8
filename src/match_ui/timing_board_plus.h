#pragma once

#include "match_ui/timing_board_controller.h"

namespace game {

// The 25-icon strip, for a match extended by extra balls.
class TimingBoardPlus : public TimingBoardController {
  public:
    TimingBoardPlus() : TimingBoardController(25) {}
};

}  // namespace game
