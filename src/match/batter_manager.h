#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class BatterController;

// Owns the batter of one lane, right- or left-handed with the current bat, and relays the end
// of its broken-bat clips.
//
// Settings: "BatterR1" .. "BatterR13", "BatterL1" .. "BatterL13": template names.
class BatterManager : public sb::Component {
  public:
    std::vector<std::string> batterRTemplateList, batterLTemplateList;
    sb::Weak<sb::GameObject> batter;
    sb::Weak<BatterController> batterController;
    sb::Event myEvent;

    void Configure(const sb::Settings& s) override;

    void SetBatter(int batterPos, int batNum);
    void DeleteBatter();
    void HideBatter();
    void ShowBatter();
    void Ready();
    void Idle();
    void Wait();
    void Lose();
    void Win();
    void Strike();
    void Batting();
    void StrikeBroken();
    void BattingBroken();
    void ShowAura();
    void HideAura();

  private:
    void Play(const char* state);
    std::array<std::string, 13> batterR_{}, batterL_{};
};

}  // namespace game
