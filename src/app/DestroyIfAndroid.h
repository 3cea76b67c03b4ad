#pragma once
#include "engine/core/Behaviour.h"

// Marks an object that the game does not show: it destroys its object when created.
class DestroyIfAndroid : public Behaviour {
    SMASHWALL_COMPONENT(DestroyIfAndroid)
  public:
    void Awake() override;
};
