#include "home/shell/window_ranking_set_name.h"

#include <string>

#include "platform/scene/bind.h"
#include "platform/system/random.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace game {

void WindowRankingSetName::Configure(const sb::Settings&) {
    FindButtons({{"ButtonClose", &ButtonClose}, {"ButtonSet", &ButtonSet}});
    InputField = sb::Bind<sb::InputField>(this, "InputField");
    if (InputField) {
        InputField->onEndEdit.Add(this, [this](const std::string&) { OnEndEdit(); });
        placeholder_ = sb::Bind<sb::Text>(this, "InputField/Placeholder");
    }
}

void WindowRankingSetName::Show(const std::string& nName) {
    const std::string proposed =
        nName.empty() ? kDefaultName + std::to_string(sb::Random::Range(10, 99)) : nName;
    if (placeholder_) placeholder_->SetText(proposed);
    // Text typed in an earlier showing stays in the field, and Set confirms what the field shows.
    nickName = InputField && !InputField->text().empty() ? InputField->text() : proposed;
    Bind(ButtonClose, this, [this] { Close(); });
    Bind(ButtonSet, this, [this] { OnSetName(); });
}

void WindowRankingSetName::OnEndEdit() {
    if (InputField) nickName = InputField->text();
}

void WindowRankingSetName::OnSetName() {
    // A field still being edited ends its editing with the press.
    if (InputField && InputField->isFocused()) InputField->EndEdit();
    Press(EventSetName);
}

void WindowRankingSetName::Close() {
    Press(EventClose);
}

}  // namespace game
