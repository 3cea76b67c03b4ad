#pragma once
#include "engine/core/Behaviour.h"

// Marks an object that the game does not show: it destroys its object when created.
class DisableIfAndroid : public Behaviour {
    SMASHWALL_COMPONENT(DisableIfAndroid)
  public:
    void Awake() override;
};
