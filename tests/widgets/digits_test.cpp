/*
 * Checks the number displays from the single digit up to the coin and rest-time rows. Most tests
 * instantiate a template, set a value and read the result at once, without stepping a frame, so
 * the setters must update the digits directly. Rows are compared as text through Shown, which
 * covers both the digits and which places are visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "widget_fixture.h"
#include "widgets/coin_view_controller.h"
#include "widgets/next_rest_time.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

// What a row of digits shows: the shown places, highest first, as text ("1000").
std::string Shown(sb::GameObject* root, const std::vector<std::string>& placesHighFirst) {
    // A place that is missing is skipped just like a hidden one, so a misspelt name shortens the
    // text instead of failing by itself. An active place that has no digit yet reads as '?'.
    std::string s;
    for (const auto& p : placesHighFirst) {
        sb::GameObject* o = root->Find(p);
        if (!o || !o->activeSelf()) continue;
        int d = o->GetComponent<NumberController>()->shown();
        s += d < 0 ? '?' : static_cast<char>('0' + d);
    }
    return s;
}

// The order matters because Shown appends the digits as listed. Eight places make 99999999 the
// largest number the row can show.
const std::vector<std::string> kCoinPlaces = {"NumCoin10000000", "NumCoin1000000", "NumCoin100000",
                                              "NumCoin10000",    "NumCoin1000",    "NumCoin100",
                                              "NumCoin10",       "NumCoin1"};

// Zero still takes one place, and negative numbers count as one place too, since they are shown as
// 0.
TEST(DigitCount, CountsDecimalPlaces) {
    struct Case {
        long long n;
        int d;
    };
    for (Case c : {Case{0, 1},
                   {-5, 1},
                   {9, 1},
                   {10, 2},
                   {99, 2},
                   {1000, 4},
                   {99999999, 8},
                   {123456789, 9},
                   {2147483647, 10}})
        EXPECT_EQ(NumberController::DigitCount(c.n), c.d) << c.n;
}

using DigitsTest = WidgetTest;

// NumX and Num1X get different values so the final position tells which one was used: 5 for the
// digit 1, 3 for the others. With false as the second argument the sprite and width change but the
// position stays.
TEST_F(DigitsTest, DigitSizeFollowsItsValueAndOnlyMovesWhenAsked) {
    sb::GameObject* o = Instantiate("widgets/coin_view");
    auto* n = o->Find("NumCoin1")->GetComponent<NumberController>();
    n->NumX = 3;
    n->Num1X = 5;
    auto* rt = o->Find("NumCoin1")->GetComponent<sb::RectTransform>();
    auto* img = o->Find("NumCoin1")->GetComponent<sb::Image>();
    const float y = n->transform().localPosition.y;

    n->SetNum(7, false);
    EXPECT_EQ(img->sprite(), "widgets/num_7");
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, n->NumWidth);
    EXPECT_FLOAT_EQ(n->transform().localPosition.x, -8);  // where the template put it

    n->SetNum(1, true);
    EXPECT_EQ(img->sprite(), "widgets/num_1");
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, n->Num1Width);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, n->NumHeight);
    EXPECT_FLOAT_EQ(n->transform().localPosition.x, 5);
    EXPECT_FLOAT_EQ(n->transform().localPosition.y, y);

    n->SetNum(4, true);
    EXPECT_FLOAT_EQ(n->transform().localPosition.x, 3);
}

// A digit is held to 0 to 9 and does not wrap: 12 shows 9, not 2.
TEST_F(DigitsTest, ValuesOutsideADigitAreClamped) {
    sb::GameObject* o = Instantiate("widgets/coin_view");
    auto* n = o->Find("NumCoin1")->GetComponent<NumberController>();
    auto* img = o->Find("NumCoin1")->GetComponent<sb::Image>();
    n->SetNum(12, false);
    EXPECT_EQ(img->sprite(), "widgets/num_9");
    n->SetNum(-3, false);
    EXPECT_EQ(img->sprite(), "widgets/num_0");
}

// One view runs through all cases, so going from eight digits to "0" or "5" also proves that
// places shown earlier are hidden again. Too large a number shows all nines; 123456789 must not
// lose its first digit and read 23456789.
TEST_F(DigitsTest, CoinViewShowsOnlyThePlacesOfItsNumber) {
    struct Case {
        int coins;
        const char* shown;
    };
    sb::GameObject* o = Instantiate("widgets/coin_view");
    auto* cv = o->GetComponent<CoinViewController>();
    EXPECT_EQ(Shown(o, kCoinPlaces), "");  // all hidden until the first SetCoin
    for (Case c : {Case{0, "0"},
                   {7, "7"},
                   {1000, "1000"},
                   {12345, "12345"},
                   {99999999, "99999999"},
                   {123456789, "99999999"},
                   {2147483647, "99999999"},
                   {-40, "0"},
                   {5, "5"}}) {
        cv->SetCoin(c.coins);
        EXPECT_EQ(Shown(o, kCoinPlaces), c.shown) << c.coins;
    }
    // The leading 1 must get the width meant for the digit 1 inside a row as well.
    cv->SetCoin(1000);
    EXPECT_FLOAT_EQ(o->Find("NumCoin1000")->GetComponent<sb::RectTransform>()->sizeDelta().x,
                    cv->n1000->Num1Width);
}

// Both numbers have four digits, so the visible places are the same and only refreshed digits can
// give "1234".
TEST_F(DigitsTest, HiddenCoinViewShowsCurrentDigitsWhenItOpens) {
    sb::GameObject* o = Instantiate("widgets/coin_view");
    auto* cv = o->GetComponent<CoinViewController>();
    cv->SetCoin(9876);
    o->SetActive(false);
    cv->SetCoin(1234);
    o->SetActive(true);
    EXPECT_EQ(Shown(o, kCoinPlaces), "1234");
}

// Unlike the coin row, all six places stay visible, leading zeros included. 3725 s is 1 h, 2 min
// and 5 s, shown as "010205". From 100 hours (360000 s) on the display stays at 99:59:59, and a
// negative time shows zeros.
TEST_F(DigitsTest, RestTimeShowsHoursMinutesSeconds) {
    struct Case {
        int sec;
        const char* shown;
    };
    sb::GameObject* o = Instantiate("widgets/next_rest_time");
    auto* rt = o->GetComponent<NextRestTime>();
    const std::vector<std::string> places = {"NumH10", "NumH1",  "NumM10",
                                             "NumM1",  "NumS10", "NumS1"};
    for (Case c : {Case{3725, "010205"},
                   {0, "000000"},
                   {59, "000059"},
                   {86399, "235959"},
                   {359999, "995959"},
                   {360000, "995959"},
                   {-1, "000000"}}) {
        rt->SetRestTime(c.sec);
        EXPECT_EQ(Shown(o, places), c.shown) << c.sec;
    }
}

}  // namespace
}  // namespace game::test
