/*
 * Switches the parts of a day cell between three looks. Configure binds the parts by name, and
 * SetDailyRewardUnit sets every one of them on each call, so nothing remains from an earlier look.
 */
#include "home/screens/daily_reward_unit.h"

#include "platform/scene/bind.h"

namespace game {

void DailyRewardUnit::Configure(const sb::Settings&) {
    sb::BindAll(this, {{"FrameYet", FrameYet},
                       {"FrameGot", FrameGot},
                       {"FrameToday", FrameToday},
                       {"ItemFrameAlpha", ItemFrameAlpha},
                       {"DayNum", DayNum},
                       {"DayNumToday", DayNumToday},
                       {"Check", Check},
                       {"TodayAnime", TodayAnime}});
}

void DailyRewardUnit::SetDailyRewardUnit(bool isGot, bool isToday) {
    const bool got = isGot;
    const bool today = !isGot && isToday;
    // Exactly one of the three flags is true. With isGot and isToday both set, `today` becomes
    // false and only the claimed parts show.
    const bool yet = !got && !today;
    auto show = [](sb::GameObject* o, bool shown) {
        if (o) o->SetActive(shown);
    };
    show(FrameYet, yet);
    show(FrameGot, got);
    show(FrameToday, today);
    show(ItemFrameAlpha, got);
    show(DayNum, yet);
    show(DayNumToday, today);
    show(Check, got);
    show(TodayAnime, today);
}

}  // namespace game
