#pragma once

namespace game {

// Counts of one parallel match, per side (R right bat, L left bat).
class ParallelScoreData {
  public:
    int SR = 0, SL = 0;
    int PR = 0, PL = 0;
    int G1R = 0, G1L = 0;
    int G2R = 0, G2L = 0;
    int BR = 0, BL = 0;
    int Coin = 0;
};

}  // namespace game
