/*
 * Keeps a collider's settings and passes changes on to the physics world, which manages the Box2D
 * handles held in `_rt`. Enabling registers the collider and disabling takes it out; setters in
 * between mark it dirty or notify the world, and touch and overlap questions are answered there.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
uint32_t g_nextId = 1;
}

Collider2D::Collider2D() : _id(g_nextId++) {}
// A copy takes a new id, because pair keys are built from ids, and starts with an empty `_rt`,
// because the Box2D handles belong to the original.
Collider2D::Collider2D(const Collider2D& o)
    : Behaviour(o), _id(g_nextId++), _offset(o._offset), _isTrigger(o._isTrigger), _density(o._density),
      _material(o._material) {}
Collider2D::~Collider2D() = default;

// Prefers the world it registered with; otherwise looks it up through the object, and gives null
// while there is no object.
PhysicsWorld* Collider2D::System() const {
    return _rt.world ? _rt.world : (gameObject() ? PhysicsWorld::Of(gameObject()->world()) : nullptr);
}

void Collider2D::MarkShapeChanged() {
    _rt.dirty = true;
    if (_rt.registered) _rt.world->ColliderChanged(this);
}

void Collider2D::SetOffset(Vector2 o) {
    if (o == _offset) return;
    _offset = o;
    MarkShapeChanged();
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == _isTrigger) return;
    _isTrigger = value;
    if (_rt.registered) _rt.world->TriggerFlagChanged(this);
}

void Collider2D::SetDensity(float value) {
    _density = value;
    MarkShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
    _material = m;
    if (_rt.registered) _rt.world->ColliderChanged(this);
}

float Collider2D::friction() const {
    if (_material) return _material->friction;
    if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial())
        return rb->sharedMaterial()->friction;
    return PhysicsMaterial2D{}.friction;
}

float Collider2D::bounciness() const {
    if (_material) return _material->bounciness;
    if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial())
        return rb->sharedMaterial()->bounciness;
    return PhysicsMaterial2D{}.bounciness;
}

// Walks the hierarchy anew on each call, so it does not depend on `_rt.rigidbody`, which is filled
// only when the physics world syncs.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    PhysicsWorld* w = System();
    return w && w->IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    PhysicsWorld* w = System();
    return w && w->IsTouchingLayers(this, layerMask);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    PhysicsWorld* w = System();
    return w && w->ColliderOverlapPoint(this, worldPoint);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = System()) w->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (_rt.registered) _rt.world->RemoveCollider(this);
}
