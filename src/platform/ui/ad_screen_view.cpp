/*
 * Polls the active advertisement each LateUpdate and makes the panel match it, so nothing has to
 * announce that one opened or ended. The close button only asks the advertisement to close; the
 * panel goes once a poll finds it done.
 */
#include "platform/ui/ad_screen_view.h"

#include <string>

#include "platform/ads/ad_screen.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace sb {

void AdScreenView::Configure(const Settings& s) {
    panel_ = s.Object("panel");
    countdown_ = s.Ref<Text>("countdown");
    close_ = s.Ref<Button>("close");
    if (!panel_ || !countdown_ || !close_)
        s.Fail("needs \"panel\", \"countdown\" (Text) and \"close\" (Button)");
}

void AdScreenView::Start() {
    close_->onClick.Add(this, [] {
        if (AdScreen* a = Ads::ActiveScreen()) a->Close();
    });
    panel_->SetActive(false);
}

void AdScreenView::LateUpdate() {
    AdScreen* a = Ads::ActiveScreen();
    bool showing = a && !a->Done();
    if (panel_->activeSelf() != showing) panel_->SetActive(showing);
    if (!showing) {
        // Forgets the last number, so the next advertisement writes its countdown even when it
        // starts on the same second.
        shownSeconds_ = -1;
        return;
    }
    if (a->SecondsLeft() != shownSeconds_) {
        shownSeconds_ = a->SecondsLeft();
        countdown_->SetText(std::to_string(shownSeconds_));
    }
}

}  // namespace sb
