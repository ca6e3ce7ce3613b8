#pragma once

namespace sb {
class Component;
}

namespace game {

class OnOffToggleController;

// The music and effects switches of the pause and settings windows. Each shows its saved
// setting; a press plays the click, saves the other setting, mutes or unmutes at once (the
// click first, so switching the effects off silences it and switching them on lets it be heard)
// and turns the switch.
class SoundSwitches {
  public:
    void Bind(sb::Component* owner, OnOffToggleController* bgm, OnOffToggleController* se) {
        owner_ = owner;
        bgm_ = bgm;
        se_ = se;
    }
    // Both switches from the game record (on when there is none).
    void ArmFromSaved();
    // Shows one switch in its state and binds the press that turns it the other way.
    void Arm(bool isBgm, bool on);
    void Set(bool isBgm, bool on);
    void Clear();

  private:
    sb::Component* owner_ = nullptr;
    OnOffToggleController* bgm_ = nullptr;
    OnOffToggleController* se_ = nullptr;
};

}  // namespace game
