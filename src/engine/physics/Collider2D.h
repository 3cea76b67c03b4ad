#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <cstdint>
#include <optional>
#include <vector>

class b2Body;
class b2Fixture;
class PhysicsWorld;
class Rigidbody2D;
struct ShapeList;

// A 2D shape of its object, in the object's local space (scaled, rotated and moved with the transform).
// It belongs to the nearest Rigidbody2D on its object or above it; without one it is a static collider.
// When its transform moves relative to the body (an animated child), the shape follows before the next step.
// A trigger collider lets others through and reports OnTriggerEnter2D/OnTriggerExit2D; a solid one
// reports OnCollisionEnter2D. Both go to every component of both objects (and of the objects holding the
// bodies, when those differ), disabled components included, after the physics step.
class Collider2D : public Behaviour {
  public:
    unsigned SystemTags() const override { return kPhysicsTag; }
    Collider2D();
    Collider2D(const Collider2D& o); // settings only
    ~Collider2D() override;

    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 o);

    // Switchable at any time; the pair's state carries over (a trigger pair that turns solid starts
    // as a new collision at the next step).
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);

    // Used for the body's mass when the body has useAutoMass.
    float density() const { return _density; }
    void SetDensity(float value);

    // The collider's own material, else the body's, else friction 0.4 and bounciness 0.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const; // nearest body on this object or above; null when static

    // Touching as of the last physics step (overlapping, for a trigger pair).
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = LayerMask::Everything) const;
    bool OverlapPoint(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Adds the shapes, in the collider's local space with the offset applied, to `out`.
    virtual void Describe(ShapeList& out) const = 0;
    void MarkShapeChanged();

  private:
    friend class PhysicsWorld;
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        PhysicsWorld* world = nullptr;
        Rigidbody2D* rigidbody = nullptr; // owner of `body`, null for a static collider
        b2Body* body = nullptr;           // the body the fixtures hang on
        b2Body* ownStatic = nullptr;      // this collider's own static body, when it has no Rigidbody2D
        std::vector<b2Fixture*> fixtures;
        float rel[6] = {1, 0, 0, 1, 0, 0}; // collider space -> body space (2x2 then translation)
        // What the last sync saw: while none of it changes, the shape is where it was.
        unsigned long syncedVersion = ~0ul;
        unsigned long syncedEpoch = ~0ul;
        float syncedHolder[4] = {}; // the holder body's position and rotation (cos, sin)
        int layer = 0;
        bool registered = false;
        bool dirty = true;
    };
    PhysicsWorld* System() const;

    uint32_t _id;
    Vector2 _offset;
    bool _isTrigger = false;
    float _density = 1;
    std::optional<PhysicsMaterial2D> _material;
    Runtime _rt;
};
