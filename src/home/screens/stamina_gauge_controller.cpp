/*
 * Drives the stamina bar with its digits, and pays out points in step with an animation.
 * ShowStaminaGetAnimation registers StaminaGet1 on the animation's myEvent; when that fires,
 * StaminaGet1 puts StaminaGet2 in its place, and each of them calls PayPoint once. The gauge's own
 * myEvent is a separate event, invoked at the end of the second step. getId_ carries the current
 * registration from step to step, so each step removes the old handler before it stores a new id.
 */
#include "home/screens/stamina_gauge_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "widgets/number_controller.h"
#include "widgets/simple_animation.h"

namespace game {

void StaminaGaugeController::Configure(const sb::Settings&) {
    const char* tag = "[StaminaGaugeController]";
    StaminaGauge = gameObject()->GetComponent<sb::Slider>();
    if (!StaminaGauge) sb::log::Error(std::string(tag) + " '" + name() + "' has no Slider");
    NumStamina1Con = NumberController::FindPlace(*this, tag, "NumStamina1");
    NumStamina10Con = NumberController::FindPlace(*this, tag, "NumStamina10");
    NumStamina100Con = NumberController::FindPlace(*this, tag, "NumStamina100");
    NumStamina1000Con = NumberController::FindPlace(*this, tag, "NumStamina1000");
    NumStaminaMax1Con = NumberController::FindPlace(*this, tag, "NumStaminaMax1");
    NumStaminaMax10Con = NumberController::FindPlace(*this, tag, "NumStaminaMax10");
    sb::GameObject* anim = gameObject()->Find("StaminaGetAnimation");
    StaminaGetAnimation = anim ? anim->GetComponent<SimpleAnimation>() : nullptr;
    if (!StaminaGetAnimation)
        sb::log::Error(std::string(tag) + " '" + name() + "' has no 'StaminaGetAnimation'");
    // The object stays hidden until ShowStaminaGetAnimation activates it.
    if (anim) anim->SetActive(false);
}

void StaminaGaugeController::SetStamina(int currentStamina, int maxStamina) {
    if (StaminaGauge) {
        StaminaGauge->SetRange(0, static_cast<float>(maxStamina));
        StaminaGauge->SetValueWithoutNotify(static_cast<float>(currentStamina));
    }
    // Only the digits are limited to kShownMax; the bar above received the unclamped value.
    const int x = std::clamp(currentStamina, 0, kShownMax);
    const int digits = NumberController::DigitCount(x);
    NumberController* places[] = {NumStamina1Con, NumStamina10Con, NumStamina100Con,
                                  NumStamina1000Con};
    int rest = x;
    // For 120 the places from the right get 0, 2 and 1, and the thousands place is hidden because
    // 3 digits are not more than p = 3. The division stands in the loop header so that it also
    // runs on continue; a missing place then does not shift the digits after it.
    for (int p = 0; p < 4; ++p, rest /= 10) {
        NumberController* n = places[p];
        if (!n) continue;
        // The ones place is shown unconditionally, so a stamina of 0 still reads as 0.
        const bool shown = p == 0 || digits > p;
        n->gameObject()->SetActive(shown);
        if (shown) n->SetNum(rest % 10, false);
    }
    // Two places for the maximum; the mission rewards keep it within 10 to 99.
    const int shownMax = std::clamp(maxStamina, 0, 99);
    if (NumStaminaMax10Con) NumStaminaMax10Con->SetNum(shownMax / 10, false);
    if (NumStaminaMax1Con) NumStaminaMax1Con->SetNum(shownMax % 10, false);
}

void StaminaGaugeController::ShowStaminaGetAnimation() {
    if (!StaminaGetAnimation) return;
    StaminaGetAnimation->gameObject()->SetActive(true);
    // A run started before the last one finished would otherwise leave the old handler registered
    // beside the new one.
    StaminaGetAnimation->myEvent.Remove(getId_);
    getId_ = StaminaGetAnimation->myEvent.Add(this, [this] { StaminaGet1(); });
    StaminaGetAnimation->PlayAnimation("staminaGet");
}

void StaminaGaugeController::PayPoint() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_MAP_STAMINA_GET, 0);
    // The sound does not depend on the game data, but the point is added only when the data
    // exists.
    if (GameManager* gm = GameManager::Instance(); gm && gm->gameData)
        gm->SetGameDataStamina(1, true);
}

void StaminaGaugeController::StaminaGet1() {
    StaminaGetAnimation->myEvent.Remove(getId_);
    getId_ = StaminaGetAnimation->myEvent.Add(this, [this] { StaminaGet2(); });
    PayPoint();
}

void StaminaGaugeController::StaminaGet2() {
    StaminaGetAnimation->myEvent.Remove(getId_);
    // Zero marks that no handler is registered between runs.
    getId_ = 0;
    StaminaGetAnimation->gameObject()->SetActive(false);
    PayPoint();
    // Invoked last, so listeners run after both PayPoint calls and with the animation already
    // hidden.
    myEvent.Invoke();
}

}  // namespace game
