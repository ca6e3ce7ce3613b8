/*
 * Runs four exclusive tabs: the open one shows its marker and panel, the others show a clickable
 * button. Start opens tab 1, a tab button's listener calls Set, and Set redraws all four through
 * SetTab. Closing draws them all as unselected, so their buttons stay live and can open a tab
 * again.
 */
#include "devmenu/c_menu.h"

#include "platform/scene/bind.h"
#include "platform/ui/button.h"

namespace game {

void CMenu::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonData", tabs_[0].button},
                       {"ButtonDataOn", tabs_[0].marker},
                       {"UnitData", tabs_[0].panel},
                       {"ButtonBat", tabs_[1].button},
                       {"ButtonBatOn", tabs_[1].marker},
                       {"UnitBat", tabs_[1].panel},
                       {"ButtonStage", tabs_[2].button},
                       {"ButtonStageOn", tabs_[2].marker},
                       {"UnitStage", tabs_[2].panel},
                       {"ButtonGym", tabs_[3].button},
                       {"ButtonGymOn", tabs_[3].marker},
                       {"UnitGym", tabs_[3].panel},
                       {"Attention", attention_},
                       {"ButtonClose", buttonClose_}});
}

void CMenu::Start() {
    Set(1);
    if (attention_) attention_->SetActive(false);
    if (buttonClose_) {
        buttonClose_->onClick.Clear();
        buttonClose_->onClick.Add(this, [this] { OnClose(); });
    }
}

// Redraws all four tabs, so the tab that was open gets its button and listener back. Set(3) turns
// 3 on and 1, 2 and 4 off; a number outside 1 to 4 changes nothing.
void CMenu::Set(int num) {
    if (num < 1 || num > 4) return;
    SetData(num == 1);
    SetBat(num == 2);
    SetStage(num == 3);
    SetGym(num == 4);
}

void CMenu::SetTab(int num, bool isOn) {
    // The index is not checked here, so num must be 1 to 4.
    Tab& t = tabs_[num - 1];
    if (t.button) {
        t.button->onClick.Clear();
        t.button->gameObject()->SetActive(!isOn);
        if (!isOn) t.button->onClick.Add(this, [this, num] { Set(num); });
    }
    if (t.marker) t.marker->SetActive(isOn);
    if (t.panel) t.panel->SetActive(isOn);
}

void CMenu::OnClose() {
    if (buttonClose_) buttonClose_->gameObject()->SetActive(false);
    if (attention_) attention_->SetActive(true);
    for (int num = 1; num <= 4; ++num) SetTab(num, false);
    for (Tab& t : tabs_)
        if (t.marker) t.marker->SetActive(false);
}

}  // namespace game
