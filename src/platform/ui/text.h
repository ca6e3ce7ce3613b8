#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace sb {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A label in the Noto CJK font (every language and any player name). A key makes it show that
// string of the current language. Text wraps at the rect's width; rasterised pictures are
// cached, so unchanged labels cost only their drawing.
//
// Settings: {"text":"...", "key":"...", "fontSize":16, "align":"left|center|right",
//            "valign":"top|middle|bottom", "wrap":true, "outline":false,
//            "outlineColor":"#1B2340", "outlineWidth":1.5, "raycastTarget":false,
//            "language":-1 (a fixed language for the key, e.g. a language picker)} and Graphic's.
class Text : public Graphic {
  public:
    Text();
    void Configure(const Settings& s) override;
    void Paint(UiPainter& p, const UiNode& n) override;

    // What is shown: the key's string when a key is set, else the text.
    std::string text() const;
    void SetText(std::string t) {
        text_ = std::move(t);
        key_.clear();
    }
    const std::string& key() const { return key_; }
    void SetKey(std::string k) { key_ = std::move(k); }
    // -1 follows the current language.
    void SetLanguage(int language) { language_ = language; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    TextAlign align() const { return align_; }
    void SetAlign(TextAlign a) { align_ = a; }
    TextVAlign valign() const { return valign_; }
    void SetVAlign(TextVAlign a) { valign_ = a; }
    void SetOutline(bool on, Color c = {0.106f, 0.137f, 0.251f, 1}, float width = 1.5f) {
        outline_ = on;
        outlineColor_ = c;
        outlineWidth_ = width;
    }
    bool outline() const { return outline_; }

  private:
    std::string text_, key_;
    int language_ = -1;
    float fontSize_ = 16;
    TextAlign align_ = TextAlign::Left;
    TextVAlign valign_ = TextVAlign::Middle;
    bool wrap_ = true;
    bool outline_ = false;
    Color outlineColor_{0.106f, 0.137f, 0.251f, 1};
    float outlineWidth_ = 1.5f;
};

}  // namespace sb
