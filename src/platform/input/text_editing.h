#pragma once

#include <string>

namespace sb {

// Whatever takes the keyboard's text while it is focused (a text entry of the UI).
class TextEditing {
  public:
    virtual ~TextEditing() = default;
    virtual void Insert(const std::string& utf8) = 0;
    virtual void Backspace() = 0;
    virtual void EndEdit() = 0;
};

}  // namespace sb
