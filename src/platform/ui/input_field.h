#pragma once

#include <string>

#include "platform/event/event.h"
#include "platform/input/text_editing.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace sb {

class Text;

// A one-line text entry. A click starts editing (the platform's text input: keyboard or
// on-screen); Return, a click elsewhere or Back ends it and raises onEndEdit. The placeholder
// shows while the text is empty.
//
// Settings: {"text":"", "textComponent":"path", "placeholder":"path", "characterLimit":0,
//            "interactable":true}
class InputField : public Component, public PointerHandler, public TextEditing {
  public:
    EventT<const std::string&> onValueChanged;
    EventT<const std::string&> onEndEdit;

    void Configure(const Settings& s) override;
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);  // without raising onEndEdit
    int characterLimit() const { return limit_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    bool isFocused() const;
    void Focus();
    void EndEdit() override;  // raises onEndEdit when it was editing
    // Editing input (from the platform's text events; tests call these directly).
    void Insert(const std::string& utf8) override;
    void Backspace() override;

    // The field being edited, or null.
    static InputField* Focused();

    bool IsInteractable() const override { return interactable_ && isActiveAndEnabled(); }
    void OnPointerClick(const PointerEvent&) override { Focus(); }

  private:
    void Refresh();
    Text* TextComponent() const;
    Text* Placeholder() const;

    std::string text_;
    int limit_ = 0;  // characters (code points); 0: none
    bool interactable_ = true;
    Weak<GameObject> textObj_, placeholderObj_;
};

}  // namespace sb
