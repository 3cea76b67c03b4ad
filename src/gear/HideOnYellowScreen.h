#pragma once
#include "engine/core/Behaviour.h"

// Goes away when the yellow screen covers the prize machine.
class HideOnYellowScreen : public Behaviour {
    SMASHWALL_COMPONENT(HideOnYellowScreen)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
