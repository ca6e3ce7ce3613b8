/*
 * Feeds sample values to whichever widgets the scene names and keeps them moving. Start fills the
 * widgets that need no saved state, then launches three activities: the animation loop, the
 * StartStamina routine that waits for loaded data, and a Tick that re-arms itself every second.
 * Update copies the stamina countdown to its own display each frame.
 */
#include "widgets/widget_showcase.h"

#include "audio/sound_manager.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "state/game_manager.h"
#include "state/stamina_manager.h"
#include "widgets/ad_not_ready_yet.h"
#include "widgets/coin_view_controller.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/mission_view_controller.h"
#include "widgets/next_rest_time.h"
#include "widgets/on_off_toggle_controller.h"
#include "widgets/simple_animation.h"
#include "widgets/txt_controller.h"

namespace game {

namespace {
template <class T>
T* On(const sb::Weak<sb::GameObject>& w) {
    // A null object gives a null component, so callers simply skip a widget that is not there.
    sb::GameObject* o = w.get();
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void WidgetShowcase::Configure(const sb::Settings& s) {
    coinView_ = s.Object("coinView");
    restTime_ = s.Object("restTime");
    toggle_ = s.Object("toggle");
    fukidashi_ = s.Object("fukidashi");
    notice_ = s.Object("notice");
    animation_ = s.Object("animation");
    starEarned_ = s.Object("starEarned");
    starAnimated_ = s.Object("starAnimated");
    starEmpty_ = s.Object("starEmpty");
    stamina_ = s.Object("stamina");
    staminaRest_ = s.Object("staminaRest");
    for (sb::GameObject* o : s.Objects("texts")) texts_.emplace_back(o);
    // The member's current value is the fallback, so an absent setting keeps the default.
    coins_ = s.Int("coins", coins_);
    seconds_ = s.Int("seconds", seconds_);
    state_ = s.String("state", state_);
    startStamina_ = s.Int("startStamina", startStamina_);
}

void WidgetShowcase::Start() {
    if (auto* c = On<CoinViewController>(coinView_)) c->SetCoin(coins_);
    if (auto* t = On<NextRestTime>(restTime_)) t->SetRestTime(seconds_);
    if (auto* m = On<MissionViewController>(starEarned_)) m->SetStar(1);
    if (auto* m = On<MissionViewController>(starEmpty_)) m->SetStar(0);
    if (auto* m = On<MissionViewController>(starAnimated_)) m->SetStar(0);
    if (auto* f = On<FukidashiController>(fukidashi_)) f->ShowFukidashi(true);
    if (auto* n = On<AdNotReadyYet>(notice_)) n->Show();
    if (auto* t = On<OnOffToggleController>(toggle_)) {
        // The listener flips the setting and re-arms the toggle, as the settings window does.
        t->EventOn.Add(this, [this, t] { t->SetToggle(on_ = false); });
        t->EventOff.Add(this, [this, t] { t->SetToggle(on_ = true); });
        t->SetToggle(on_);
    }
    Loop();
    StartRoutine(StartStamina());
    Invoke([this] { Tick(); }, 1.0f);
}

sb::Routine WidgetShowcase::StartStamina() {
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    // Sound effects are waited for only when a SoundManager exists; otherwise the master data
    // alone decides.
    co_await sb::WaitUntil{[gm] {
        SoundManager* sm = sb::World::FindObjectOfType<SoundManager>();
        return gm->IsAllMasterDataLoaded() && (!sm || sm->isLoadedSe);
    }};
    // A record that is already loaded is kept. It has to be in place before the stamina is set and
    // before the texts below read their language from it.
    if (!gm->gameData) gm->SaveDataLoad();
    // The default of -1 leaves the stored stamina alone, while 0 is a real value and is applied.
    if (startStamina_ >= 0) gm->SetGameDataStaminaDirect(startStamina_);
    if (stamina_) stamina_->SetActive(true);
    if (auto* m = On<MissionViewController>(starAnimated_)) m->StarAnimation();
    for (auto& t : texts_)
        if (auto* c = On<TxtController>(t)) c->SetTxt();
}

void WidgetShowcase::Loop() {
    auto* a = On<SimpleAnimation>(animation_);
    if (!a) return;
    // Each pass adds the listener again, so without clearing first they would pile up and one clip
    // end would call Loop several times.
    a->myEvent.Clear();
    a->myEvent.Add(this, [this] { Loop(); });
    a->PlayAnimation(state_);
}

void WidgetShowcase::Tick() {
    coins_ += 111;
    // Holds at 0 instead of going negative; the default 3725 gets there after 3725 ticks.
    if (seconds_ > 0) --seconds_;
    if (auto* c = On<CoinViewController>(coinView_)) c->SetCoin(coins_);
    if (auto* t = On<NextRestTime>(restTime_)) t->SetRestTime(seconds_);
    Invoke([this] { Tick(); }, 1.0f);
}

void WidgetShowcase::Update() {
    auto* sm = On<StaminaManager>(stamina_);
    if (auto* t = On<NextRestTime>(staminaRest_); t && sm) t->SetRestTime(sm->staminaRestTime);
}

}  // namespace game
