/*
 * Keeps a body's settings in its own fields and, while a Box2D body exists, passes changes on to
 * it directly or through the physics world. Enabling asks the world to add the body and disabling
 * to remove it; without one, setters only store and getters fall back to the stored values or the
 * transform. Forces and move targets are left in the shared runtime state `_rt` instead of being
 * applied at once. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

// `_rt` is left out of the list, so the copy doesn't share the source's Box2D body, pending forces
// or move targets.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), _bodyType(o._bodyType), _simulated(o._simulated), _gravityScale(o._gravityScale),
      _constraints(o._constraints), _velocity(o._velocity), _angularVelocity(o._angularVelocity),
      _mass(o._mass), _useAutoMass(o._useAutoMass), _drag(o._drag), _angularDrag(o._angularDrag),
      _collisionMode(o._collisionMode), _material(o._material) {}

Rigidbody2D::~Rigidbody2D() = default;

PhysicsWorld* Rigidbody2D::System() const {
    // The world already held in `_rt` wins; otherwise it is looked up through the game object,
    // which may create the physics system. Null without a game object.
    return _rt.world ? _rt.world : (gameObject() ? PhysicsWorld::Of(gameObject()->world()) : nullptr);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* w = System()) w->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    // A non-null body implies that `_rt.world` is set; the setters below rely on this too.
    if (_rt.body) _rt.world->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
    _bodyType = type;
    if (_rt.body) _rt.world->BodySettingsChanged(this);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (value == _simulated) return;
    _simulated = value;
    if (_rt.body) _rt.body->SetEnabled(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    _gravityScale = value;
    if (_rt.body) _rt.body->SetGravityScale(value);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    if (value == _constraints) return;
    _constraints = value;
    if (_rt.body) _rt.world->BodySettingsChanged(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!_rt.body) return _velocity;
    b2Vec2 v = _rt.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    _velocity = v;
    if (_rt.body) _rt.body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return _rt.body ? _rt.body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_rt.body) _rt.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (_rt.body) {
        b2Vec2 p = _rt.body->GetPosition();
        return {p.x, p.y};
    }
    return gameObject() ? Vector2(transform().position()) : Vector2{};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    // Placing the body directly cancels an earlier MovePosition, which would otherwise still be
    // waiting.
    _rt.hasMoveTarget = false;
    if (!gameObject()) return;
    // The 2D position has no depth, so the transform's current z is kept.
    Vector3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
    if (_rt.body) {
        _rt.body->SetTransform({p.x, p.y}, _rt.body->GetAngle());
        _rt.frozenPosition = p;
        // Must be read after the transform was written, so that it records this change as already
        // in the body.
        _rt.syncedVersion = transform().version();
    }
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap angles, so after SetRotation(450) this gives about 450, not 90.
    if (_rt.body) return _rt.body->GetAngle() * Mathf::Rad2Deg;
    return gameObject() ? transform().eulerAngles().z : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    _rt.hasMoveRotation = false;
    if (!gameObject()) return;
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, degrees});
    if (_rt.body) {
        _rt.body->SetTransform(_rt.body->GetPosition(), degrees * Mathf::Deg2Rad);
        _rt.syncedVersion = transform().version();
    }
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!_rt.body) {
        SetPosition(p);
        return;
    }
    // Only the target is recorded, so the position getter still returns the old place, and a
    // second call replaces the first target.
    _rt.hasMoveTarget = true;
    _rt.moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!_rt.body) {
        SetRotation(degrees);
        return;
    }
    _rt.hasMoveRotation = true;
    _rt.moveRotation = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Calls add up: forces (1, 0) and (0, 2) leave (1, 2) pending. Any mode other than Force
    // counts as an impulse.
    if (mode == ForceMode2D::Force)
        _rt.pendingForce += force;
    else
        _rt.pendingImpulse += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Force)
        _rt.pendingTorque += torque;
    else
        _rt.pendingAngularImpulse += torque;
}

float Rigidbody2D::mass() const {
    if (_rt.body && _rt.body->GetType() == b2_dynamicBody) {
        // Sync first, as the body's mass may be out of date while `massDirty` is set. Box2D
        // reports zero mass for bodies that aren't dynamic, so those return the stored value.
        if (_rt.massDirty && _rt.world) _rt.world->Sync();
        return _rt.body->GetMass();
    }
    return _mass;
}

void Rigidbody2D::SetMass(float value) {
    // Zero, negative and NaN values all become 0.0001, keeping the stored mass positive.
    _mass = value > 0 ? value : 0.0001f;
    if (_rt.body) _rt.world->BodySettingsChanged(this);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    if (value == _useAutoMass) return;
    _useAutoMass = value;
    if (_rt.body) _rt.world->BodySettingsChanged(this);
}

void Rigidbody2D::SetDrag(float value) {
    _drag = value;
    if (_rt.body) _rt.body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    _angularDrag = value;
    if (_rt.body) _rt.body->SetAngularDamping(value);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _collisionMode = mode;
    if (_rt.body) _rt.body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
    _material = m;
    if (_rt.body) _rt.world->BodySettingsChanged(this);
}

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
    return _rt.world && _rt.world->IsTouching(this, collider);
}

// False without a body.
bool Rigidbody2D::IsAwake() const { return _rt.body && _rt.body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_rt.body) _rt.body->SetAwake(true);
}
