#pragma once
// The ears of the scene, usually on the main camera. Its volume is the master volume of every sound.

#include "engine/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
};

}  // namespace engine
