#pragma once

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class GameObject;
}  // namespace sb

namespace game {

class CMUnitInput;

// The data tab's erase-all button and its coin and stamina entries.
//
// Settings: {"buttonDataDelete": path, "unitCoin": path, "unitStamina": path}
class CMUnitData : public sb::Component {
  public:
    static constexpr int kCoinMax = 99999999;  // eight digits, all the coin display shows
    static constexpr int kStaminaMax = 999;

    sb::Event EventOnDataDelete;

    void Configure(const sb::Settings& s) override;
    void Start() override;

    void OnDelete();
    void OnCoin();
    void OnStamina();

  private:
    sb::Button* buttonDataDelete_ = nullptr;
    CMUnitInput* unitCoin_ = nullptr;
    CMUnitInput* unitStamina_ = nullptr;
};

}  // namespace game
