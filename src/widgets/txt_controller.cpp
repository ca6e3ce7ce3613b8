/*
 * Builds five sprite addresses in the fixed order jp, en, cn, kr, tw and puts the one at the
 * current language index on the object's image. Configure fills the fields, sprList is made from
 * them once, and SetTxt picks from that list, so a field changed afterwards has no effect.
 */
#include "widgets/txt_controller.h"

#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/ui/image.h"
#include "state/game_manager.h"

namespace game {

std::string TxtController::TextSprite(int language, const std::string& key) {
    return std::string("text:") + sb::TextTable::Code(language) + ":" + key;
}

void TxtController::Configure(const sb::Settings& s) {
    if (s.Has("key")) {
        const std::string key = s.String("key");
        std::string* slots[5] = {&jp, &en, &cn, &kr, &tw};
        for (int i = 0; i < 5; ++i) *slots[i] = TextSprite(i, key);
    }
    // An explicit address overrides the one made from the key; a language without its own setting
    // keeps the key's.
    jp = s.String("jp", jp);
    en = s.String("en", en);
    cn = s.String("cn", cn);
    kr = s.String("kr", kr);
    tw = s.String("tw", tw);
}

void TxtController::Awake() {
    if (sprList.empty()) sprList = {jp, en, cn, kr, tw};
}

int TxtController::LanguageIndex() const {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameData) return gm->gameData->language;
    sb::log::Warn(std::string(tag_) + " no game record yet; '" + name() +
                  "' follows the current text language");
    return sb::Language();
}

void TxtController::SetTxt() {
    // SetTxt can reach an inactive object before Awake has run, so the list may still be empty
    // here.
    if (sprList.empty()) sprList = {jp, en, cn, kr, tw};
    int lang = LanguageIndex();
    // With five entries, an index of -1 or 5 falls back to slot 1, en.
    if (lang < 0 || lang >= static_cast<int>(sprList.size())) {
        sb::log::Warn(std::string(tag_) + " language " + std::to_string(lang) + " on '" + name() +
                      "' shows English");
        lang = 1;
    }
    const std::string& sprite = sprList[lang];
    if (auto* img = gameObject()->GetComponent<sb::Image>())
        img->SetSprite(sprite);
    else if (auto* sr = gameObject()->GetComponent<sb::SpriteRenderer>())
        sr->SetSprite(sprite);
    else
        sb::log::Error(std::string(tag_) + " '" + name() + "' has no image");
}

std::string TxtController::shownSprite() const {
    if (auto* img = gameObject()->GetComponent<sb::Image>()) return img->sprite();
    if (auto* sr = gameObject()->GetComponent<sb::SpriteRenderer>()) return sr->sprite();
    return "";
}

}  // namespace game
