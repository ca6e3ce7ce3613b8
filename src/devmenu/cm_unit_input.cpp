/*
 * Turns the text of a child input field into a number and announces it. Awake hooks the end of
 * editing, and OnEndEdit parses, stores and then invokes EventOnInput.
 */
#include "devmenu/cm_unit_input.h"

#include "platform/render/text_table.h"
#include "platform/scene/bind.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "state/save_codec.h"

namespace game {

void CMUnitInput::Configure(const sb::Settings&) {
    field_ = sb::Bind<sb::InputField>(this, "InputField");
    if (field_) placeholder_ = sb::Bind<sb::Text>(this, "InputField/Placeholder");
}

void CMUnitInput::Awake() {
    if (!field_) return;
    if (placeholder_) placeholder_->SetText(sb::TextTable::Get("devmenu.input"));
    // Clearing first leaves this handler as the only one on the field.
    field_->onEndEdit.Clear();
    field_->onEndEdit.Add(this, [this](const std::string&) { OnEndEdit(); });
}

void CMUnitInput::OnEndEdit() {
    if (!field_) return;
    // Parsing goes into a local, so a refused text leaves numInput as it was. The number is stored
    // before the event because listeners such as CMUnitGym read it from there.
    int n = 0;
    if (!SaveCodec::ParseInt(field_->text(), n)) return;
    numInput = n;
    EventOnInput.Invoke();
}

}  // namespace game
