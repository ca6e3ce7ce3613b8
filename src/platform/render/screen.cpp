/*
 * Keeps both screen sides at least 1, so PixelScale stays above zero.
 */
#include "platform/render/screen.h"

namespace sb {

void Screen::SetSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
}

}  // namespace sb
