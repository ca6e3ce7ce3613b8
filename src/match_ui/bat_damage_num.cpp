/*
 * Shows a damage as a row of up to four digits whose left edge depends on its length. Split cuts
 * the value into places and returns their count, which SetBatDamageNum uses both to hide unused
 * places and to find where the row starts. Split is static so that BatHpGaugeController can use it
 * for its own digits.
 */
#include "match_ui/bat_damage_num.h"

#include "match_ui/display_helpers.h"
#include "widgets/number_controller.h"

namespace game {

namespace {
constexpr const char* kTag = "[BatDamageNum]";
}

// 1305 gives thousands 1, hundreds 3 and rest 5, so places becomes {5, 0, 3, 1}. For 10000 and
// more places is not written, so check the result for 0 before reading it.
int BatDamageNum::Split(int value, std::array<int, kPlaces>& places) {
    if (value < 0) value = 0;
    if (value >= 10000) return 0;
    const int thousands = value / 1000;
    const int hundreds = (value - 1000 * thousands) / 100;
    const int rest = value - 1000 * thousands - 100 * hundreds;
    const int tens = rest / 10;
    places = {rest - 10 * tens, tens, hundreds, thousands};
    return NumberController::DigitCount(value);
}

void BatDamageNum::Configure(const sb::Settings&) {
    BatDamageNum1 = NumberController::FindPlace(*this, kTag, "BatDamageNum1");
    BatDamageNum10 = NumberController::FindPlace(*this, kTag, "BatDamageNum10");
    BatDamageNum100 = NumberController::FindPlace(*this, kTag, "BatDamageNum100");
    BatDamageNum1000 = NumberController::FindPlace(*this, kTag, "BatDamageNum1000");
}

// The row's height is where its first place rests.
void BatDamageNum::OnSubtreeConfigured() {
    if (BatDamageNum1) posNum = BatDamageNum1->transform().localPosition;
    HideBatDamageNum();
}

void BatDamageNum::SetBatDamageNum(int value) {
    std::array<int, kPlaces> places{};
    const int digits = Split(value, places);
    if (digits == 0) return;
    NumberController* row[kPlaces] = {BatDamageNum1, BatDamageNum10, BatDamageNum100,
                                      BatDamageNum1000};
    const int leftX[kPlaces] = {num1X, num10X, num100X, num1000X};
    // The leftmost shown place starts the row; each place to its right is marginX further.
    for (int p = 0; p < kPlaces; ++p) {
        NumberController* n = row[p];
        if (!n) continue;
        const bool shown = p < digits;
        n->gameObject()->SetActive(shown);
        if (!shown) continue;
        n->SetNum(places[p], false);
        // With the default positions 305 starts at num100X, -46: the 3 sits at -46, the 0 at -37
        // and the 5 at -28.
        const int x = leftX[digits - 1] + marginX * (digits - 1 - p);
        n->transform().localPosition = {static_cast<float>(x), posNum.y, posNum.z};
    }
}

void BatDamageNum::HideBatDamageNum() {
    for (NumberController* n : {BatDamageNum1, BatDamageNum10, BatDamageNum100, BatDamageNum1000})
        SetShown(n, false);
}

}  // namespace game
