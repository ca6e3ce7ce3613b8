#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/bind.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace game {

// One stat row of the bat detail: thirteen gauges, one per bat with its own art, of which the
// bat on show's is the one shown; the row fades in after its own delay.
template <class Gauge, class Value>
class WeaponStatUnit : public sb::Component {
  public:
    static constexpr int kBats = 13;
    std::vector<Gauge*> gaugeList;  // bat n at n - 1

    void Configure(const sb::Settings&) override {
        cg_ = gameObject()->GetComponent<sb::CanvasGroup>();
        for (int k = 1; k <= kBats; ++k) {
            gaugeList.push_back(
                sb::Bind<Gauge>(this, std::string(Prefix()) + "Gauge" + std::to_string(k)));
        }
    }

    void SetGauge(int batNum, Value currentNum, Value maxNum) {
        for (int k = 1; k <= kBats; ++k) {
            Gauge* g = gaugeOf(k);
            if (!g) continue;
            g->gameObject()->SetActive(k == batNum);
            if (k == batNum) g->SetGauge(currentNum, maxNum);
        }
    }

    void FadeIn() {
        if (!cg_) return;
        cg_->SetAlpha(0);
        sb::ui::Fade(cg_, 1, kFade)->SetDelay(Delay());
    }

    // The gauge of bat n, null outside 1 to 13.
    Gauge* gaugeOf(int batNum) const {
        return batNum >= 1 && batNum <= static_cast<int>(gaugeList.size()) ? gaugeList[batNum - 1]
                                                                           : nullptr;
    }

  protected:
    static constexpr float kFade = 0.3f;
    virtual const char* Prefix() const = 0;  // "Hp" names "HpGauge1" ...
    virtual float Delay() const = 0;

  private:
    sb::CanvasGroup* cg_ = nullptr;
};

}  // namespace game
