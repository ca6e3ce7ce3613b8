/*
 * Lays out a damage value with digit objects that the template already contains. Configure binds
 * one object per decimal place, ones at index 0; ShowDamage splits the value, switches on the
 * places it needs and spaces them around the centre. DamageNumManager calls it once for a number
 * it has just created.
 */
#include "match/damage_num_controller.h"

#include "match/number_obj_controller.h"
#include "platform/anim/animator.h"
#include "platform/scene/bind.h"
#include "platform/scene/settings.h"

namespace game {

void DamageNumController::Configure(const sb::Settings& s) {
    NumWidth = s.Float("NumWidth", NumWidth);
    Num1Width = s.Float("Num1Width", Num1Width);
    sb::BindAll(this, {{"num1", num[0]},
                       {"num10", num[1]},
                       {"num100", num[2]},
                       {"num1000", num[3]},
                       {"num10000", num[4]},
                       {"num100000", num[5]},
                       {"", anime}});
}

void DamageNumController::ShowDamage(int value) {
    if (value < 0 || value > 999999) return;
    int digits[kPlaces] = {};
    int d = 0;
    // Testing d == 0 lets the value 0 still produce one digit.
    for (int v = value; d == 0 || v > 0; v /= 10) digits[d++] = v % 10;
    float width[kPlaces] = {};
    float total = static_cast<float>(d - 1);
    for (int i = 0; i < d; ++i) total += width[i] = digits[i] == 1 ? Num1Width : NumWidth;
    // Highest place first, 1 unit apart, the row centred on x = 0.
    float x = -total / 2;
    // With the default widths, 215 has a total of 14 + 10 + 14 plus two gaps = 40, so x starts at
    // -20 and the digit centres land at -13, 0 and 13.
    for (int i = kPlaces - 1; i >= 0; --i) {
        sb::GameObject* o = num[i].get();
        if (!o) continue;
        o->SetActive(i < d);
        if (i >= d) continue;
        if (auto* n = o->GetComponent<NumberObjController>()) n->SetNum(digits[i]);
        x += width[i] / 2;
        o->SetWorldPosition({x, kRowY, 0});
        x += width[i] / 2 + 1;
    }
}

}  // namespace game
