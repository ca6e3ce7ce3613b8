/*
 * Shows one reward day as three exclusive choices and reports a click. Set stores and draws a
 * state without raising the event; Pick stores the state and raises it without drawing. The
 * listener is therefore the one to call Set again.
 */
#include "devmenu/cm_unit_data_daily_reward_unit.h"

#include "platform/scene/bind.h"
#include "platform/ui/button.h"

namespace game {

void CMUnitDataDailyRewardUnit::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"ButtonGot", row_[0].button},
                       {"ButtonGotOn", row_[0].marker},
                       {"ButtonToday", row_[1].button},
                       {"ButtonTodayOn", row_[1].marker},
                       {"ButtonYet", row_[2].button},
                       {"ButtonYetOn", row_[2].marker}});
    row_[0].pick = [this] { OnGot(); };
    row_[1].pick = [this] { OnToday(); };
    row_[2].pick = [this] { OnYet(); };
}

void CMUnitDataDailyRewardUnit::Set(const std::string& sState) {
    // Done here as well as in Draw, because an unknown state returns before Draw is reached.
    for (auto& c : row_)
        if (c.button) c.button->onClick.Clear();
    State = sState;
    // The numbers follow the order of row_, so "today" gives 1 and the other two choices show
    // their buttons.
    const int current = sState == STATE_GOT     ? 0
                        : sState == STATE_TODAY ? 1
                        : sState == STATE_YET   ? 2
                                                : -1;
    if (current < 0) return;
    ChoiceRow::Draw(this, row_, current);
}

void CMUnitDataDailyRewardUnit::Pick(const std::string& s) {
    State = s;
    // The event carries no value, so State must be set before listeners run and read it.
    EventOnSetStatus.Invoke();
}

}  // namespace game
