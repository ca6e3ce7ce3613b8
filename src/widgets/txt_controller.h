#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace game {

// An image with one sprite per language, showing the game record's language.
//
// Settings: {"jp","en","cn","kr","tw": sprite addresses} or {"key":"text key"}, which makes
// each language's sprite the text image of that key in that language.
class TxtController : public sb::Component {
  public:
    std::string jp, en, cn, kr, tw;
    std::vector<std::string> sprList;

    // The text image of `key` pinned to one language (0 Japanese .. 4 Traditional Chinese).
    static std::string TextSprite(int language, const std::string& key);

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void SetTxt();
    // The sprite on the image, "" when it has none.
    std::string shownSprite() const;
    // The language SetTxt shows (0 Japanese .. 4 Traditional Chinese).
    int ShownLanguage() const { return LanguageIndex(); }

  protected:
    // Which of the five to show.
    virtual int LanguageIndex() const;
    const char* tag_ = "[TxtController]";
};

}  // namespace game
