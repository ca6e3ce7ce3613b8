#pragma once

#include <array>

#include "platform/scene/component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

namespace game {

class CMUnitDifficulty;

// One stage row of the stage tab: its title, four difficulty units and the buttons that set or
// clear every star of the stage.
class CMMenuUnitStage : public sb::Component {
  public:
    void Configure(const sb::Settings&) override;

    void SetStage(int stageNum);
    void OnAll();
    void OnAllNo();

  private:
    sb::Text* stageTitleText_ = nullptr;
    std::array<CMUnitDifficulty*, 4> listDif_{};
    sb::Button* starAll_ = nullptr;
    sb::Button* starAllNo_ = nullptr;
};

}  // namespace game
