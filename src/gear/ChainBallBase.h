#pragma once
#include "engine/core/Behaviour.h"

class Rigidbody2D;

// A ball of the machine's chain: pushed every physics step along its own right-hand direction.
class ChainBallBase : public Behaviour {
    SMASHWALL_COMPONENT(ChainBallBase)
  public:
    float thrust = 1;
    Rigidbody2D* rb = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override;
};
