/*
 * Shows a notice whose title and body are images, either the scene's own or ones named by text
 * keys. Both buttons lead to Close.
 */
#include "home/shell/window_error.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace game {

void WindowError::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}, {"ButtonOk", &ButtonOk}});
}

void WindowError::Show() {
    Show("", "");
}

void WindowError::Show(const std::string& titleKey, const std::string& bodyKey) {
    // The scene's sprites are remembered before the first replacement, so a later Show with empty
    // keys can bring them back.
    if (!body_) {
        auto find = [this](const char* path, std::string& sprite) -> sb::Image* {
            sb::GameObject* o = gameObject()->Find(path);
            sb::Image* image = o ? o->GetComponent<sb::Image>() : nullptr;
            if (image) sprite = image->sprite();
            return image;
        };
        title_ = find("ribbon/title", titleSprite_);
        body_ = find("body", bodySprite_);
    }
    // A key "abc" selects the sprite "text:abc".
    if (title_) title_->SetSprite(titleKey.empty() ? titleSprite_ : "text:" + titleKey);
    if (body_) body_->SetSprite(bodyKey.empty() ? bodySprite_ : "text:" + bodyKey);
    Bind(ButtonOk, this, [this] { Close(); });
    Bind(ButtonClose, this, [this] { Close(); });
}

void WindowError::Close() {
    Press(EventClose);
}

}  // namespace game
