#pragma once
#include "engine/core/Behaviour.h"

// The ears of the scene. Its static volume is the master volume of every sound (the game's mute
// switch); pause silences everything without stopping it.
class AudioListener : public Behaviour {
    SMASHWALL_COMPONENT(AudioListener)
  public:
    static inline float volume = 1;
    static inline bool pause = false;
};
