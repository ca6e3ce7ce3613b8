/*
 * Shows one of thirteen name pictures at a time and pops the whole object from 1.5 times its size
 * back to normal on each change.
 */
#include "home/screens/weapon_name_controller.h"

#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/ui/image.h"

namespace game {

void WeaponNameController::Configure(const sb::Settings&) {
    for (int n = 1; n <= kBats; ++n) {
        sb::Image* img = sb::Bind<sb::Image>(this, "WeaponName" + std::to_string(n));
        if (img) img->gameObject()->SetActive(false);
        nameImageList.push_back(img);
    }
}

void WeaponNameController::SetWeaponName(int batNum) {
    // A number outside 1 to 13 matches no picture and so hides them all.
    for (int n = 1; n <= kBats; ++n)
        if (sb::Image* img = nameImageList[n - 1]) img->gameObject()->SetActive(n == batNum);
    // A pop still running from the last change would keep writing the same scale, so it ends
    // first.
    if (pop_) pop_->Kill();
    transform().localScale = {1.5f, 1.5f, 1};
    pop_ = sb::tween::Scale(gameObject(), 1.0f, 0.5f);
    pop_->SetEase(sb::Ease::OutBack);
}

int WeaponNameController::shownBat() const {
    for (int n = 1; n <= static_cast<int>(nameImageList.size()); ++n)
        if (nameImageList[n - 1] && nameImageList[n - 1]->gameObject()->activeSelf()) return n;
    return 0;
}

}  // namespace game
