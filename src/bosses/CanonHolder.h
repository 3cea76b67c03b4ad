#pragma once
#include "engine/core/Behaviour.h"

// Shows the cannon's grip on the ball while it holds it.
class CanonHolder : public Behaviour {
    SMASHWALL_COMPONENT(CanonHolder)
  public:
    GameObject* Holder = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
