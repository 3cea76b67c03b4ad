/*
 * Moves a ball between two linked triggers and uses the _active flag of each end to keep it from
 * bouncing straight back. Both ends go when a wall explodes.
 */
#include "bosses/BallPortal.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "wall/WallExploder.h"

void BallPortal::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { Destroy(gameObject()); });
}

void BallPortal::OnDisable() { _subs.Clear(); }

void BallPortal::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("ball") || !_active || !isActiveAndEnabled()) return;
    // Disarmed before the move, or the partner's own enter handler would send the ball straight
    // back.
    if (OtherPortal) OtherPortal->_active = false;
    Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    Vector2 p = body->position();
    // A ball at (1.5, 4) whose partner stands at y -2 comes out at (1.5, -2).
    float y = OtherPortal ? OtherPortal->transform().position().y : p.y;
    body->SetPosition({p.x, y});
}

void BallPortal::OnTriggerExit2D(Collider2D* other) {
    // Arms this end again once the arrived ball has left it.
    if (other && other->CompareTag("ball")) _active = true;
}

void BallPortal::RemapReferences(const CloneMap& map) { map.Remap(OtherPortal); }
