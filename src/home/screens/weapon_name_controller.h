#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Image;
}

namespace game {

// The name picture of the bat on show, popping in.
class WeaponNameController : public sb::Component {
  public:
    static constexpr int kBats = 13;
    std::vector<sb::Image*> nameImageList;  // bat n at n - 1

    void Configure(const sb::Settings&) override;
    void SetWeaponName(int batNum);
    // The bat whose name shows, 0 for none.
    int shownBat() const;

  private:
    sb::TweenRef pop_;
};

}  // namespace game
