#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <optional>

class b2Body;
class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Bit flags; combine with |.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(int(a) | int(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(int(a) & int(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return RigidbodyConstraints2D(~int(a) & 7);
}
constexpr bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (int(set) & int(flag)) != 0;
}

// A physics body for its object. Colliders on the object and on descendants without a body of their own
// become part of it. The body follows its transform when code moves the transform, and writes its
// position and rotation (about z, degrees) back to the transform after every physics step.
// Settings may be made before the object is active (scene builders); they apply when the body is made.
class Rigidbody2D : public Component {
    SMASHWALL_COMPONENT(Rigidbody2D)
  public:
    unsigned SystemTags() const override { return kPhysicsTag; }
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o); // settings only; the copy makes its own body
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    // A body that is not simulated takes no part at all: no motion, no contacts, no triggers.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool value);

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value);

    RigidbodyConstraints2D constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool freezeRotation() const { return Has(_constraints, RigidbodyConstraints2D::FreezeRotation); }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // World position and rotation (degrees about z) of the body. Setting them moves the body at once
    // (and its transform), without sweeping through what lies between.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `p` during the next physics step (a kinematic body pushes what is in the way).
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    // Force: applied over the next physics step (velocity change F * dt / m). Impulse: at once (I / m).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // With useAutoMass the mass comes from the colliders' area times their density; otherwise it is `mass`.
    float mass() const;
    void SetMass(float value);
    bool useAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool value);

    float drag() const { return _drag; }
    void SetDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);

    CollisionDetectionMode2D collisionDetectionMode() const { return _collisionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // Used by this body's colliders that have no material of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);

    bool IsTouching(const Collider2D* collider) const;
    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    struct Runtime { // not copied: a clone makes its own body
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        unsigned long syncedVersion = ~0ul;
        // The transform's version before and after the last step wrote the body's pose into it.
        unsigned long writtenFrom = ~0ul, writtenTo = ~0ul;
        bool hasMoveTarget = false;
        Vector2 moveTarget;
        bool hasMoveRotation = false;
        float moveRotation = 0;
        Vector2 pendingForce, pendingImpulse;
        float pendingTorque = 0, pendingAngularImpulse = 0;
        Vector2 frozenPosition;
        bool moving = false, turning = false; // a MovePosition/MoveRotation in this step
        Vector2 savedVelocity;
        float savedAngularVelocity = 0;
        bool massDirty = true;
        float stepStart[4] = {}; // the body's pose as the last step began (position, cos, sin)
    };
    PhysicsWorld* System() const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _gravityScale = 1;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _mass = 1;
    bool _useAutoMass = false;
    float _drag = 0;
    float _angularDrag = 0.05f;
    CollisionDetectionMode2D _collisionMode = CollisionDetectionMode2D::Discrete;
    std::optional<PhysicsMaterial2D> _material;
    Runtime _rt;
};
