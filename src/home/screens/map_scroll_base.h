#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class ScrollView;
}

namespace game {

class MapStageController;

// What both map scrolls share: the scroll view on their own object, the glide to a node, the
// selection among the nodes and the unlock sequence.
class MapScrollBase : public sb::Component {
  public:
    static constexpr float kScrollTime = 0.75f;
    static constexpr float kOpenDelay = 0.75f;
    // An unlock clip that never reports its end (or whose node is gone) gives the map back
    // after this long.
    static constexpr float kOpenTimeout = 5;

    sb::ScrollView* scrollView = nullptr;
    sb::TweenRef currentTween;
    sb::Event myEvent;
    int selectedStageNum = 0;
    bool isAnimating = false;
    int openNum = 0;
    sb::Weak<MapStageController> animeMSC;
    sb::Event openAnimationEvent;
    bool isDisable = false;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    void Update() override;

    void SetIsDisable(bool isD) { isDisable = isD; }
    // Unlocks the node of `openStageNum`; ends with openAnimationEvent.
    virtual void ShowOpenAnimation(int openStageNum) = 0;
    // The scroll view's horizontal normalised position.
    float viewPosition() const;

  protected:
    virtual void FindNodes() = 0;
    MapStageController* FindNode(const char* nodeName);
    // Draws a node: locked, or open and (when `selected`) highlighted; its tap calls `onTap`.
    void DrawNode(MapStageController* node, int value, bool selected, std::function<void()> onTap);
    void SetViewAt(float pos);
    void GlideTo(float pos, float delay = 0);
    bool AcceptTap() const { return !isAnimating && !isDisable; }
    // An accepted tap: sound, the highlight among `nodes`, the glide to `pos`, then `tell`.
    void Pick(const std::vector<MapStageController*>& nodes, MapStageController* chosen, float pos,
              sb::Event& tell);
    // Unlock: glide to `openPos`, play `node`'s clip (and `companion`'s), glide to `backPos`.
    void RunOpenSequence(int stageNum, float openPos, MapStageController* node,
                         MapStageController* companion, float backPos);

  private:
    void OnNodeOpened();
    void EndOpenSequence();
    bool waitingForNode_ = false;
    float backPos_ = 0;
    float waited_ = 0;
    sb::Event::Id openId_ = 0;
};

}  // namespace game
