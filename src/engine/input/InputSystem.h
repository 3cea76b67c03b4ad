#pragma once
#include "engine/core/EngineSystem.h"

// The input step of the frame: applies the events fed since the previous frame. Feeding input adds
// it to the current world, so that the state advances every frame even when nothing reads it.
class InputSystem : public EngineSystem {
  public:
    void OnInput() override;
};
