#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

class CMMenuUnitBat;

// The bat tab: thirteen rows in bat order, drawn when the tab is first shown.
//
// Settings: {"units": [13 paths, bat 1 first]}
class CMUnitBat : public sb::Component {
  public:
    std::vector<CMMenuUnitBat*> ListUnit;

    void Configure(const sb::Settings& s) override;
    void Start() override;
};

}  // namespace game
