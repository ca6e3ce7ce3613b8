#pragma once

#include "platform/scene/component.h"

namespace sb {

// The ear of the scene, with the master volume every source is scaled by.
class AudioListener : public Component {
  public:
    static float volume() { return volume_; }
    static void SetVolume(float v);

  private:
    static inline float volume_ = 1;
};

}  // namespace sb
