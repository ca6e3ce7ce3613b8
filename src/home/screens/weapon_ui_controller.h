#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace game {

struct GameData;
class WeaponDetailController;
class WeaponScrollController;

// The bat screen: the tile strip and the detail of the bat on show. It reports each player action
// through an event with the bat in selectedBatNum, and redraws when the home shell calls back.
class WeaponUiController : public sb::Component {
  public:
    static constexpr int kBats = 13;
    // A tile effect longer than this is taken as ended, so the screen never stays locked.
    static constexpr float kEffectTimeout = 4.0f;

    WeaponScrollController* weaponScrollController = nullptr;
    WeaponDetailController* weaponDetailController = nullptr;
    sb::Event EventBatSelect;
    int selectedBatNum = 1;
    sb::Event EventBatBuy;
    sb::Event EventBatLevelUp;
    sb::Event EventBatEvolution;
    sb::Event EventBatEvolution2;
    bool isAnimating = false;
    bool isDisable = false;

    // A bat number from saved state, or bat 1 when it names none.
    static int CheckedBat(int batNum);
    // Entry bat - 1 of a per-bat list, 0 when the list has no such entry.
    static int EntryOf(const std::vector<int>& list, int batNum);

    void Configure(const sb::Settings&) override;
    void Awake() override;
    void OnDisable() override;

    void Init(const GameData& gameData);
    void OnBatSelect(const GameData& gameData);
    void OnBatBuy(const GameData& gameData);
    void OnBatLevelUp(const GameData& gameData);
    void OnBatEvolution(const GameData& gameData);
    void OnBatEvolution2(const GameData& gameData);
    void SetIsDisable(bool v) { isDisable = v; }

    void BatSelect();
    void BatBuy();
    void BatLevelUp();
    void BatEvolution();
    void BatEvolution2();
    void OnEndAnimation();

  private:
    void Refresh(const GameData& gameData, void (WeaponScrollController::*effect)(int),
                 bool isLevelup);
    void Relay(sb::Event& e);
    sb::InvokeHandle timeout_;
};

}  // namespace game
