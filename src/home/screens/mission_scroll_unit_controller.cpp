/*
 * Turns the stored state, star total and reward of one list row into what the player sees.
 * SetMissionUnitParameter only stores the values and Start draws them, so the values must be in
 * place before Start runs. A press on GET is passed on through EventOnGetClick and leaves the row
 * as it is. Whoever grants the reward then calls GetDone, which switches the row to its taken look
 * without running Start again.
 */
#include "home/screens/mission_scroll_unit_controller.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "home/screens/mission_incentive_controller.h"
#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "widgets/number_controller.h"

namespace game {

// A total of 105 lights the hundreds image and shows 0 and 5; a total of 7 hides the hundreds and
// tens and shows only 7. Any of the three targets may be null and is then skipped.
int MissionScrollUnitController::ShowStarTotal(int total, sb::GameObject* num100,
                                               NumberController* num10, NumberController* num1) {
    // Out-of-range totals are logged and then pulled to the nearest end, so 250 shows as 199 and
    // -3 as 0.
    if (total < 0 || total > kMaxStars) {
        sb::log::Warn("[MissionScrollUnitController] star total " + std::to_string(total) +
                      " clamped to what the display shows");
        total = std::clamp(total, 0, kMaxStars);
    }
    const int places = NumberController::DigitCount(total);
    if (num100) num100->SetActive(places > 2);
    if (num10) {
        num10->gameObject()->SetActive(places > 1);
        // The division drops the ones and the remainder drops the hundreds: 199 gives 19, then 9.
        if (places > 1) num10->SetNum(total / 10 % 10, false);
    }
    if (num1) {
        num1->gameObject()->SetActive(true);
        num1->SetNum(total % 10, false);
    }
    return places;
}

void MissionScrollUnitController::Configure(const sb::Settings& s) {
    FrameYet = s.String("FrameYet", FrameYet);
    FrameGet = s.String("FrameGet", FrameGet);
    FrameDone = s.String("FrameDone", FrameDone);
    sb::BindAll(this, {{"StarNum1", StarNum1},
                       {"StarNum10", StarNum10},
                       {"StarNum100", StarNum100},
                       {"Incentive", Incentive},
                       {"ButtonGet", ButtonGet},
                       {"DoneLabel", DoneLabel},
                       {"ButtonGetDisable", ButtonGetDisable},
                       {"", background_}});
}

// Nothing is redrawn here, so a call after Start changes the fields but not the row on screen.
void MissionScrollUnitController::SetMissionUnitParameter(int sState, int sStarNum,
                                                          const std::string& sIncentivetype,
                                                          int sIncentiveValue) {
    state = sState;
    starNum = sStarNum;
    incentiveType = sIncentivetype;
    incentiveValue = sIncentiveValue;
}

void MissionScrollUnitController::Start() {
    // The order matters: the list is indexed by state, so locked, available and taken must stay at
    // 0, 1 and 2.
    FrameSpriteList = {FrameYet, FrameGet, FrameDone};
    // The list builds rows of states 0 to 2 only; anything else looks locked.
    const int frame = state >= 0 && state <= 2 ? state : 0;
    if (background_) background_->SetSprite(FrameSpriteList[frame]);

    const int places = ShowStarTotal(starNum, StarNum100, StarNum10, StarNum1);
    auto placeX = [](NumberController* n, float x) {
        if (n) n->transform().localPosition.x = x;
    };
    // The ones digit comes first in both lists. Two digits sit at -52.5 and -60.5 and three at
    // -48.5 and -56.5, so ones and tens stay 8 apart; a lone digit takes -60.5. The hundreds image
    // is not moved.
    if (places >= 3) {
        placeX(StarNum1, x3List[0]);
        placeX(StarNum10, x3List[1]);
    } else if (places == 2) {
        placeX(StarNum1, x2List[0]);
        placeX(StarNum10, x2List[1]);
    } else {
        placeX(StarNum1, x1);
    }
    if (Incentive) Incentive->SetIncentive(incentiveType, incentiveValue);

    if (!ButtonGet) return;
    // Clearing first keeps a single handler on the button, and leaves none when the row is not
    // available.
    ButtonGet->onClick.Clear();
    ButtonGet->gameObject()->SetActive(state == 1);
    if (state == 1) ButtonGet->onClick.Add(this, [this] { OnClickGet(); });
    if (DoneLabel) DoneLabel->SetActive(state == 2);
    if (ButtonGetDisable) ButtonGetDisable->SetActive(state == 0);
}

void MissionScrollUnitController::OnClickGet() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EventOnGetClick.Invoke();
}

// Uses FrameDone directly rather than FrameSpriteList, which is empty until Start has run.
// Dropping the click handler along with the button means the row can't raise EventOnGetClick
// again.
void MissionScrollUnitController::GetDone() {
    state = 2;
    if (background_) background_->SetSprite(FrameDone);
    if (ButtonGet) {
        ButtonGet->onClick.Clear();
        ButtonGet->gameObject()->SetActive(false);
    }
    if (DoneLabel) DoneLabel->SetActive(true);
    if (ButtonGetDisable) ButtonGetDisable->SetActive(false);
}

}  // namespace game
