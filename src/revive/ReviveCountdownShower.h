#pragma once
#include "engine/core/Behaviour.h"

// Shows the countdown when the player is revived, with the score hidden until it has gone.
class ReviveCountdownShower : public Behaviour {
    SMASHWALL_COMPONENT(ReviveCountdownShower)
  public:
    GameObject* Countdown = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
