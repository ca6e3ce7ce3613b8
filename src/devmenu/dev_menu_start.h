#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace game {

// Opens the developer menu once the game record is ready: waits for the master tables (a star
// change reads the mission rows), loads the record from the store (with an optional seed of
// saved keys for a chosen starting state) and shows the menu. An erase of all data is traced.
//
// Settings: {"menu": path of the CMenu object (kept hidden until then), "data": path of the
//            CMUnitData, "seed": {saved keys}}
class DevMenuStart : public sb::Component {
  public:
    void Configure(const sb::Settings& s) override;
    void Start() override;

  private:
    sb::Routine Open();
    sb::Weak<sb::GameObject> menu_, data_;
    nlohmann::json seed_;
};

}  // namespace game
