#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class UfoController;

// Owns the stage's UFO. A new UFO does not remove the one before: in a run the destroyed UFO
// of the previous stage stays in the scene, hidden.
//
// Settings: "ufo1" .. "ufo11", "pUfo1" .. "pUfo10": template names.
class UfoManager : public sb::Component {
  public:
    std::vector<std::string> ufoTemplateList;
    std::vector<std::string> pUfoTemplateList;
    sb::Weak<sb::GameObject> ufo;
    sb::Weak<UfoController> ufoController;
    sb::Event myEvent;

    void Configure(const sb::Settings& s) override;

    void SetUfo(int stageNum);
    void SetUfoParallel(int stageNum);
    void Appear();
    void Damage();
    void Destruction();
    void Idle();

  private:
    void Create(const std::string& templateName);
    std::array<std::string, 11> ufo_{};
    std::array<std::string, 10> pUfo_{};
};

}  // namespace game
