#include "widgets/title_text_manager.h"

#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "widgets/title_text_controller.h"

namespace game {

void TitleTextManager::Configure(const sb::Settings& s) {
    windowUpdate_Txt = s.Object("windowUpdate_Txt");
    windowError_Txt = s.Object("windowError_Txt");
    goList = {windowUpdate_Txt, windowError_Txt};
}

void TitleTextManager::Start() {
    SetTxt();
}

void TitleTextManager::SetTxt() {
    for (auto& w : goList) {
        sb::GameObject* o = w.get();
        if (!o) continue;
        // The windows are inactive at start, so look on the object itself.
        if (auto* t = o->GetComponent<TitleTextController>())
            t->SetTxt();
        else
            sb::log::Error("[TitleTextManager] '" + o->name() + "' has no TitleTextController");
    }
}

}  // namespace game
