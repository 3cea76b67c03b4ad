#pragma once
#include "engine/core/Behaviour.h"

// Marks an object meant for development only: it complains on its first frame.
class DisableBeforeBuild : public Behaviour {
    SMASHWALL_COMPONENT(DisableBeforeBuild)
  public:
    void Start() override;
};
