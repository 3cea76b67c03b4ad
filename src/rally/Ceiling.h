#pragma once
#include "engine/core/Behaviour.h"

// The top edge of the field: flashes a force field where the ball strikes it.
class Ceiling : public Behaviour {
    SMASHWALL_COMPONENT(Ceiling)
  public:
    GameObject* ForceFieldObj = nullptr; // template of the effect

    // The effect's picture sits this far along +x from its object's origin.
    static constexpr float ForceFieldOffsetX = 22.19f;

    void OnCollisionEnter2D(const Collision2D& collision) override;
};
