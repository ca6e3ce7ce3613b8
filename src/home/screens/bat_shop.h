#pragma once

#include <functional>

namespace game {

class GameManager;
class BatMasterData;

// The bat screen's requests, paid in coins: select, buy, level up and the two power-ups. Each
// stores what it changed through the game-wide manager and sends its analytics event; the
// caller redraws the screen. `coinsChanged` runs after a payment with the new total.
class BatShop {
  public:
    static constexpr int kMaxLevel = 10;
    using CoinsChanged = std::function<void(int coins)>;

    // The master row of a bat; null when the table has no such row.
    static const BatMasterData* Row(GameManager& gm, int bat);
    // Pays `price` when the coins cover it; false otherwise.
    static bool Pay(GameManager& gm, int price, const CoinsChanged& coinsChanged);

    static void Select(GameManager& gm, int selectedBat);
    static void Buy(GameManager& gm, int selectedBat, const CoinsChanged& coinsChanged);
    // False when the bat has no level-up (level 10 or no row): nothing was paid or sent.
    static bool LevelUp(GameManager& gm, int selectedBat, const CoinsChanged& coinsChanged);
    // The power-ups act on the last bat: they are offered only for an owned bat, stored on
    // selection.
    static void Evolution(GameManager& gm, const CoinsChanged& coinsChanged);
    static void Evolution2(GameManager& gm, const CoinsChanged& coinsChanged);
};

}  // namespace game
