/*
 * Edits a seven-day reward streak kept as a count of claimed days and the date of the last claim.
 * SetUnit derives all seven states from those two values. A choice in one day raises its event,
 * OnSetState turns that day's State back into saved values, and SetUnit redraws the whole week,
 * because one change can alter other days.
 */
#include "devmenu/cm_unit_data_daily_reward.h"

#include <string>

#include "devmenu/cm_unit_data_daily_reward_unit.h"
#include "devmenu/dev_menu_record.h"
#include "platform/scene/bind.h"
#include "platform/system/clock.h"
#include "state/game_manager.h"

namespace game {
namespace {

constexpr int kDays = 7;
constexpr double kDay = 24 * 60 * 60;

// Compares local calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different
// days.
bool SameLocalDay(double a, double b) {
    const sb::LocalDateTime x = sb::Clock::Local(a), y = sb::Clock::Local(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace

void CMUnitDataDailyReward::Configure(const sb::Settings&) {
    ListUnit.clear();
    for (int n = 1; n <= kDays; ++n)
        ListUnit.push_back(
            sb::Bind<CMUnitDataDailyRewardUnit>(this, "UnitDaily" + std::to_string(n)));
}

void CMUnitDataDailyReward::SetUnit() {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData) return;
    const GameData& d = *gm->gameData;
    const int got = d.dayGotDailyReward;
    // A last claim that cannot be read is taken as not made today, so the next day shows due.
    double last = 0;
    const bool read = sb::Clock::ParseIso(d.dateGotDailyReward, last);
    const int notToday = read && SameLocalDay(last, sb::Clock::Now()) ? 0 : 1;
    for (int n = 1; n <= kDays; ++n) {
        CMUnitDataDailyRewardUnit* unit = ListUnit[n - 1];
        if (!unit) continue;
        // With 3 days claimed and the last claim yesterday, days 1 to 3 are got, 4 is today and 5
        // to 7 are yet. If the last claim was made today, notToday is 0 and got + 0 is day 3,
        // already taken by the first test, so no day is due.
        const std::string& state = n <= got              ? CMUnitDataDailyRewardUnit::STATE_GOT
                                   : n == got + notToday ? CMUnitDataDailyRewardUnit::STATE_TODAY
                                                         : CMUnitDataDailyRewardUnit::STATE_YET;
        unit->Set(state);
        // SetUnit runs again after each choice, so the old listener is removed before the new one
        // is added.
        unit->EventOnSetStatus.Clear();
        unit->EventOnSetStatus.Add(this, [this, n] { OnSetState(n); });
    }
}

void CMUnitDataDailyReward::OnSetState(int num) {
    GameManager* gm = DevMenuRecord::Manager();
    if (!gm || !gm->gameData || num < 1 || num > kDays || !ListUnit[num - 1]) return;
    // This refers to the unit's own State, which SetUnit overwrites, so the redraw has to come
    // last.
    const std::string& state = ListUnit[num - 1]->State;
    // The count covers every earlier day as well: marking day 5 as got saves 5, while either other
    // state saves 4 and leaves days 5 to 7 unclaimed.
    gm->SetSaved(&GameData::dayGotDailyReward,
                 state == CMUnitDataDailyRewardUnit::STATE_GOT ? num : num - 1);
    if (state == CMUnitDataDailyRewardUnit::STATE_TODAY) {
        const double now = sb::Clock::Now();
        // Moves the last claim back 24 hours, normally to the previous date, so that SetUnit finds
        // no claim today and draws day num as due.
        gm->SetSaved(&GameData::dateGotDailyReward, sb::Clock::FormatIso(now - kDay));
        gm->SetSaved(&GameData::dateNextDailyReward, sb::Clock::FormatIso(now));
    }
    SetUnit();
}

}  // namespace game
