/*
 * Applies a force of size thrust along the ball's right-hand axis, read afresh each physics step,
 * so the push turns with the ball. Awake looks for a body only when none is assigned.
 */
#include "gear/ChainBallBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void ChainBallBase::Awake() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
}

void ChainBallBase::FixedUpdate() {
    if (!rb) return;
    Vector3 right = transform().right();
    rb->AddForce(Vector2{right.x, right.y} * thrust);
}

void ChainBallBase::RemapReferences(const CloneMap& map) { map.Remap(rb); }
