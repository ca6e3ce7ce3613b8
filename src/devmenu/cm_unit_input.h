#pragma once

#include <string>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class InputField;
class Text;
}  // namespace sb

namespace game {

// One numeric entry of the developer menu: the whole number last entered in its child
// "InputField", announced to the owning tab.
class CMUnitInput : public sb::Component {
  public:
    int numInput = 0;
    sb::Event EventOnInput;

    void Configure(const sb::Settings&) override;
    void Awake() override;

    // The field's end of editing: a whole 32-bit number is kept and announced; anything else
    // (empty, stray characters, out of range) changes nothing.
    void OnEndEdit();
    sb::InputField* field() const { return field_; }

  private:
    sb::InputField* field_ = nullptr;
    sb::Text* placeholder_ = nullptr;
};

}  // namespace game
