#pragma once

#include "widgets/simple_animation.h"

namespace game {

// The introduction of the parallel world on its first entry: a UFO arrives and three
// explosions shake the screen. The clip ("firstParallel") calls the sound cues and its end;
// the object is drawn on whole units, as every wrapped animation is.
class FirstParallelAnimation : public SimpleAnimation {
  public:
    static constexpr const char* kState = "firstParallel";

    FirstParallelAnimation();

    void EndAnimation() { myEvent.Invoke(); }
    void SeUfo();
    void SeBomb();
    void SeBomb2();
    void SeBomb3();
};

}  // namespace game
