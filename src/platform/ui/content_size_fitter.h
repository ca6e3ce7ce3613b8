#pragma once

#include "platform/scene/component.h"

namespace sb {

// Sizes its own rect to its content along the chosen axes: the preferred size of the layout
// group on the same object, else the extent of its active children's rects from its top left
// corner. Runs every LateUpdate after the layout, or on Fit().
//
// Settings: {"horizontal":false, "vertical":true}
class ContentSizeFitter : public Component {
  public:
    void Configure(const Settings& s) override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit();
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }

  private:
    bool horizontal_ = false;
    bool vertical_ = true;
};

}  // namespace sb
