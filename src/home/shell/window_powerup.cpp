/*
 * Binds both buttons to Close and switches three pictures so that one matches the given number.
 */
#include "home/shell/window_powerup.h"

#include "platform/scene/bind.h"

namespace game {

void WindowPowerup::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}, {"ButtonOk", &ButtonOk}});
    sb::BindAll(this, {{"Bat1", Bat1}, {"Bat2", Bat2}, {"Bat3", Bat3}});
}

void WindowPowerup::Show(int numP) {
    Bind(ButtonClose, this, [this] { Close(); });
    Bind(ButtonOk, this, [this] { Close(); });
    // Checked after the buttons are bound, so the notice can be closed whatever the number.
    if (numP < 1 || numP > 3) return;
    sb::GameObject* pictures[] = {Bat1, Bat2, Bat3};
    for (int i = 0; i < 3; ++i)
        if (pictures[i]) pictures[i]->SetActive(i + 1 == numP);
}

void WindowPowerup::Close() {
    Press(EventClose);
}

}  // namespace game
