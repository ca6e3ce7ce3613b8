#pragma once

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_handler.h"

namespace sb {
class GameObject;
class RectTransform;
}  // namespace sb

namespace game {

class OnOffChange;
class SimpleAnimation;

// One stage node of a map: its locked cover, the selection (light, arrow, on sprites and a
// bobbing UFO) and its unlock clip. The node's object is a click target.
class MapStageController : public sb::Component, public sb::PointerHandler {
  public:
    static constexpr float kBobHeight = 5;
    static constexpr float kBobTime = 1;
    static constexpr float kUnlockSoundDelay = 0.6f;

    sb::GameObject* selectedLight = nullptr;
    sb::GameObject* selectedArrow = nullptr;
    OnOffChange* stageLabelOnOff = nullptr;
    OnOffChange* stageNumOnOff = nullptr;
    sb::GameObject* disableSheet = nullptr;
    sb::GameObject* iconLock = nullptr;
    sb::RectTransform* ufoRt = nullptr;
    float ufoX = 0;
    float ufoY = 0;
    sb::TweenRef ufoTween;
    sb::GameObject* openAnimation = nullptr;
    SimpleAnimation* openAnimationController = nullptr;
    bool isDisable = false;
    bool isSelected = false;
    sb::Event myEvent;
    sb::Event openAnimationEvent;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    void OnPointerClick(const sb::PointerEvent&) override;

    void SetDisable(bool isDisable);
    void SetStageObj(bool isSelected);
    void ShowOpenAnimation();

    // Whether the UFO bob is running (tests, benchmarks).
    bool isBobbing() const { return ufoTween && ufoTween->IsActive(); }

  private:
    void StopBob();
    void OnOpenAnimationEnd();
    sb::Routine UnlockSound();
    sb::Event::Id openId_ = 0;
};

}  // namespace game
