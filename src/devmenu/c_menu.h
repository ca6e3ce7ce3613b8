#pragma once

#include <array>

#include "platform/scene/component.h"

namespace sb {
class Button;
class GameObject;
}  // namespace sb

namespace game {

// The developer menu's root: four tabs (1 data, 2 bat, 3 stage, 4 gym), one shown at a time,
// and a close button that leaves only the tab buttons and the notice.
class CMenu : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;
    void Start() override;

    void Set(int num);
    void SetData(bool isOn) { SetTab(1, isOn); }
    void SetBat(bool isOn) { SetTab(2, isOn); }
    void SetStage(bool isOn) { SetTab(3, isOn); }
    void SetGym(bool isOn) { SetTab(4, isOn); }
    void OnClose();

  private:
    struct Tab {
        sb::Button* button = nullptr;
        sb::GameObject* marker = nullptr;
        sb::GameObject* panel = nullptr;
    };
    void SetTab(int num, bool isOn);

    std::array<Tab, 4> tabs_{};
    sb::GameObject* attention_ = nullptr;
    sb::Button* buttonClose_ = nullptr;
};

}  // namespace game
