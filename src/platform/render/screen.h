#pragma once

namespace sb {

// Size of the window's drawable area in pixels. Without a window it is the size last set (tests
// of layout math set it directly).
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h);

  private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace sb
