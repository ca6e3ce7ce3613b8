/*
 * Edits a UTF-8 string at its end, for one focused field at a time. A single shared slot names
 * that field, and Focus and EndEdit switch SDL text input on and off along with it. Typed text and
 * Backspace both go through SetText, which cleans, cuts to the limit, refreshes the display and
 * then tells the listeners, in that order.
 */
#include "platform/ui/input_field.h"

#include <SDL.h>

#include <cmath>

#include "platform/scene/settings.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sb {
namespace {

Weak<InputField>& FocusSlot() {
    static Weak<InputField> f;
    return f;
}

// Counts the bytes that aren't UTF-8 continuation bytes (10xxxxxx), which is one per character.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Keeps whole characters of valid UTF-8 only; control characters are dropped.
std::string CleanUtf8(const std::string& in) {
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte gives 0 and is skipped.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > in.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80) ok = false;
        if (ok && !(len == 1 && (c < 0x20 || c == 0x7F))) out.append(in, i, len);
        // After a broken sequence only the lead byte is skipped, so in C3 41 the letter A
        // survives.
        i += ok ? len : 1;
    }
    return out;
}

}  // namespace

void InputField::Configure(const Settings& s) {
    text_ = CleanUtf8(s.String("text", text_));
    textObj_ = s.Object("textComponent");
    placeholderObj_ = s.Object("placeholder");
    limit_ = s.Int("characterLimit", limit_);
    interactable_ = s.Bool("interactable", interactable_);
}

InputField* InputField::Focused() {
    InputField* f = FocusSlot().get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

bool InputField::isFocused() const {
    // Looks at the slot alone, unlike Focused(), so EndEdit still works for a field that is no
    // longer active.
    return FocusSlot().get() == this;
}

void InputField::Focus() {
    if (isFocused() || !IsInteractable()) return;
    // Must come before the slot is taken: EndEdit does nothing for a field that isn't in it, and
    // its stop of text input would undo the start below.
    if (InputField* other = Focused()) other->EndEdit();
    FocusSlot() = this;
    SDL_StartTextInput();
    Refresh();
}

void InputField::EndEdit() {
    if (!isFocused()) return;
    // Emptied first, so Refresh draws no caret and a listener of onEndEdit may focus another
    // field.
    FocusSlot().reset();
    SDL_StopTextInput();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::OnDestroy() {
    // Gives up focus without refreshing the display or calling onEndEdit.
    if (isFocused()) {
        FocusSlot().reset();
        SDL_StopTextInput();
    }
}

void InputField::SetText(const std::string& t) {
    std::string clean = CleanUtf8(t);
    if (limit_ > 0) {
        std::string cut;
        int n = 0;
        for (size_t i = 0; i < clean.size(); ++i) {
            // Only a character's first byte is counted, so the cut never splits one. With limit 2,
            // "abc" stops at c, when n is already 2.
            if ((static_cast<unsigned char>(clean[i]) & 0xC0) != 0x80 && n++ == limit_) break;
            cut.push_back(clean[i]);
        }
        clean = cut;
    }
    // An unchanged text raises no event, so a listener that sets the same text again doesn't loop.
    if (clean == text_) return;
    text_ = clean;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Insert(const std::string& utf8) {
    std::string add = CleanUtf8(utf8);
    if (add.empty()) return;
    if (limit_ > 0 && CodePoints(text_) >= limit_) return;
    SetText(text_ + add);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a character of several bytes goes in
    // one press.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    SetText(text_.substr(0, i));
}

Text* InputField::TextComponent() const {
    GameObject* o = textObj_.get();
    return o ? o->GetComponent<Text>() : nullptr;
}

Text* InputField::Placeholder() const {
    GameObject* o = placeholderObj_.get();
    return o ? o->GetComponent<Text>() : nullptr;
}

void InputField::Refresh() {
    bool editing = isFocused();
    if (Text* t = TextComponent()) {
        // A blinking caret while editing, on real time so it blinks while paused.
        bool caret = editing && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        // The caret goes only into the displayed copy; text_ and the events don't contain it.
        t->SetText(caret ? text_ + "|" : text_);
    }
    if (Text* p = Placeholder()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace sb
