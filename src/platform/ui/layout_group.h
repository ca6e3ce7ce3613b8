#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sb {

class RectTransform;

// Lays out its active children with a rect one after another, in sibling order (or reversed):
// top to bottom (vertical) or left to right (horizontal), from the start corner inside the
// padding, `spacing` units apart. It takes over their anchors (pinned to its top left corner)
// and their anchored positions; their sizes stay theirs. Runs every LateUpdate, or on Layout().
//
// Settings: {"direction":"vertical"|"horizontal", "spacing":0,
//            "padding":[left, right, top, bottom] or one number, "reverse":false}
class LayoutGroup : public Component {
  public:
    enum class Direction { Vertical, Horizontal };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    void Configure(const Settings& s) override;
    void Start() override { Layout(); }
    void LateUpdate() override { Layout(); }

    // Places the children now.
    void Layout();
    // The size that holds every laid-out child with the padding and spacing.
    Vec2 PreferredSize() const;

    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    bool reverse() const { return reverse_; }
    void SetReverse(bool r) { reverse_ = r; }

  private:
    template <class F>
    void ForEachChild(F&& f) const;

    Direction direction_ = Direction::Vertical;
    float spacing_ = 0;
    Padding padding_;
    bool reverse_ = false;
};

}  // namespace sb
