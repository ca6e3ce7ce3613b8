#pragma once

#include "platform/scene/component.h"

namespace sb {

class GameObject;

// Fades and gates a UI subtree: its alpha multiplies every graphic below; not interactable stops
// the controls below from reacting; not blocking lets the pointer pass through the subtree.
//
// Settings: {"alpha":1, "interactable":true, "blocksRaycasts":true}
class CanvasGroup : public Component {
  public:
    void Configure(const Settings& s) override;
    bool ApplyAnimProperty(const AnimValue& v) override;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Clamp(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }

    // Whether every active group on `o` and above lets controls react.
    static bool AllowsInteraction(const GameObject* o);

  private:
    static float Clamp(float a) { return a < 0 ? 0 : (a > 1 ? 1 : a); }
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace sb
