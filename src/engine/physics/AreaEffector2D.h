#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"

// Pushes every dynamic body that overlaps one of the trigger colliders on its own object, once per body
// and physics step, while it is enabled. The direction is `forceAngle` degrees from +x, turned with the
// object's rotation about z unless `useGlobalAngle`.
class AreaEffector2D : public Behaviour {
    SMASHWALL_COMPONENT(AreaEffector2D)
  public:
    unsigned SystemTags() const override { return kPhysicsTag; }
    float forceAngle = 0;
    bool useGlobalAngle = false;
    float forceMagnitude = 0;
    float drag = 0;        // slows bodies inside: a force of -drag * mass * velocity
    float angularDrag = 0; // likewise for their rotation
    bool useColliderMask = false;
    int colliderMask = LayerMask::Everything; // only bodies whose colliders are on these layers, when used

    void OnEnable() override;
    void OnDisable() override;
};
