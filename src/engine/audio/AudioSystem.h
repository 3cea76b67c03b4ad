#pragma once
#include "engine/core/EngineSystem.h"

// Keeps the device's channels in step with the sources: volumes (with the master volume and pause)
// after the frame's updates and animations. Audio sources add it to their world.
class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    void OnRender() override;

  private:
    int _openingsSeen;
};
