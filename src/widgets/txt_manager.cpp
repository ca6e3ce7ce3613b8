#include "widgets/txt_manager.h"

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "widgets/txt_controller.h"

namespace game {

void TxtManager::SetTxt() {
    int shown = -1;
    for (auto& w : goList) {
        sb::GameObject* o = w.get();
        if (!o) continue;
        // Windows are inactive at start, so look on the object itself.
        if (auto* t = o->GetComponent<TxtController>()) {
            t->SetTxt();
            shown = t->ShownLanguage();
        } else {
            sb::log::Error(tag_ + " '" + o->name() + "' has no TxtController");
        }
    }
    sb::trace::Emit("texts", {{"object", name()}, {"language", shown}});
}

}  // namespace game
