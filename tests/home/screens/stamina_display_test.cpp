/*
 * Checks the stamina displays of the map: the header gauge, the recovery count, the cost digit on
 * the play button and the animation that pays out stamina. The first three are set directly or
 * through the detail panel and read back as digits or picture names. The animation is followed
 * over time, because it changes the saved stamina while it runs.
 */
#include <string>

#include "home/screens/button_play_ball_controller.h"
#include "home/screens/map_fixture.h"
#include "home/screens/stamina_cost_controller.h"
#include "home/screens/stamina_count_controller.h"
#include "home/screens/stamina_gauge_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

// Joins the digits as given, highest place first, and skips hidden ones, so a leading zero that is
// drawn shows up in the text. The character sum works only for digits 0 to 9.
std::string Digits(std::initializer_list<NumberController*> highToLow) {
    std::string s;
    for (NumberController* n : highToLow)
        if (n->gameObject()->activeSelf()) s += char('0' + n->shown());
    return s;
}

TEST_F(MapTest, TheGaugeShowsTheStaminaUpTo9999AndTheMaximumInTwoDigits) {
    struct Case {
        int stamina, max;
        std::string shown, shownMax;
        float bar;
    };
    // The number is held between 0 and 9999 and the maximum is written as at most 99, but the bar
    // divides by the real maximum: 5 of 130 fills 5/130, not 5/99. Stamina above the maximum, such
    // as 14 of 10, leaves the bar full.
    const Case cases[] = {{0, 10, "0", "10", 0},        {9, 10, "9", "10", 0.9f},
                          {10, 10, "10", "10", 1},      {1234, 25, "1234", "25", 1},
                          {12000, 10, "9999", "10", 1}, {14, 10, "14", "10", 1},
                          {-3, 10, "0", "10", 0},       {5, 130, "5", "99", 5 / 130.0f}};
    Open();
    auto* gauge = sb::World::Find("UiHud/SafeArea/Header/StaminaGauge")
                      ->GetComponent<StaminaGaugeController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamina) + "/" + std::to_string(c.max));
        gauge->SetStamina(c.stamina, c.max);
        EXPECT_EQ(Digits({gauge->NumStamina1000Con, gauge->NumStamina100Con, gauge->NumStamina10Con,
                          gauge->NumStamina1Con}),
                  c.shown);
        EXPECT_EQ(Digits({gauge->NumStaminaMax10Con, gauge->NumStaminaMax1Con}), c.shownMax);
        EXPECT_NEAR(gauge->StaminaGauge->normalizedValue(), c.bar, 1e-5);
    }
}

TEST_F(MapTest, TheRecoveryCountShowsOneMinutesDigit) {
    struct Case {
        int sec;
        std::string shown;
    };
    // Minutes have one digit and seconds two, zeros included: 65 s is 1:05 and reads "105". The 15
    // minutes of 900 s do not fit and stop at 9:59; a negative time reads as zero.
    const Case cases[] = {{599, "959"}, {60, "100"},  {65, "105"}, {9, "009"},
                          {0, "000"},   {900, "959"}, {-4, "000"}};
    Open();
    auto* count = sb::World::Find("UiHud/SafeArea/Header")
                      ->FindDeep("StaminaCount")
                      ->GetComponent<StaminaCountController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sec);
        count->SetCount(c.sec);
        EXPECT_EQ(Digits({count->MinuteCon, count->Second10Con, count->Second1Con}), c.shown);
    }
}

TEST_F(MapTest, TheCostDigitFollowsTheCostAndKeepsItsPictureOutsideOneToEight) {
    Open();
    StaminaCostController* cost = detail->buttonPlayBallController->staminaCostCon;
    StaminaCostController* costDis = detail->buttonPlayBallDisController->staminaCostCon;
    // One fill must write the cost on both the live and the greyed button, as either may be the
    // visible one.
    detail->SetStageDetail(0, {{0, 0, 0, 0}}, {5, 5, 5, 5}, 1, 10);
    EXPECT_EQ(cost->image->sprite(), "widgets/num_5");
    EXPECT_EQ(costDis->image->sprite(), "widgets/num_5");
    detail->SetStageDetail(0, {{0, 0, 0, 0}}, {2, 5, 5, 5}, 1, 10);
    EXPECT_EQ(cost->image->sprite(), "widgets/num_2");
    // Only 1 to 8 change the picture; other costs leave the last one, here the 2.
    for (int bad : {0, 9, -1}) {
        cost->SetStaminaCost(bad);
        EXPECT_EQ(cost->image->sprite(), "widgets/num_2") << bad;
    }
}

TEST_F(MapTest, TheGainAnimationPaysTwoPointsThenTellsOnce) {
    sb::Prefs::SetInt("stamina", 3);
    Open();
    auto* gauge = sb::World::Find("UiHud/SafeArea/Header/StaminaGauge")
                      ->GetComponent<StaminaGaugeController>();
    int told = 0;
    gauge->myEvent.Add([&] { ++told; });
    EXPECT_FALSE(gauge->StaminaGetAnimation->gameObject()->activeSelf());
    gauge->ShowStaminaGetAnimation();
    // The first point arrives within 0.55 s and the second within 1.1 s. The first is already
    // saved before the animation ends, and the event waits for the second.
    Seconds(0.55f);
    EXPECT_EQ(g().stamina, 4);
    EXPECT_EQ(sb::Prefs::GetInt("stamina", 0), 4);
    EXPECT_EQ(told, 0);
    Seconds(0.55f);
    EXPECT_EQ(g().stamina, 5);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(gauge->StaminaGetAnimation->gameObject()->activeSelf());
    // Running on shows that the finished animation neither pays nor tells again.
    Seconds(2);
    EXPECT_EQ(g().stamina, 5);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace game::test
