#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <memory>

class AreaEffector2D;
class b2World;
class Collider2D;
class Rigidbody2D;
class World;

// The Box2D world of one World: brings transforms moved by code (or animation) into the bodies and
// shapes before each step, steps by the fixed step, writes the bodies back to their transforms, then
// works out which collider pairs began or stopped touching and calls their components.
// Components reach it through their world (GetOrAddSystem<PhysicsWorld>); game code uses Physics2D.
class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Of(World* world); // that world's physics, made on first use; null for null

    void OnFixedStep(float dt) override;
    void OnComponentRemoved(Component* c) override;

    // Brings moved transforms and changed colliders into the simulation (queries do this themselves).
    void Sync();
    long stepCount() const;
    // The Box2D world itself, for benchmarks that compare against bare Box2D.
    const b2World& box2d() const;

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    Collider2D* OverlapPoint(Vector2 point, int layerMask);
    bool ColliderOverlapPoint(const Collider2D* c, Vector2 point);
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    bool IsTouchingLayers(const Collider2D* c, int layerMask) const;
    bool IsTouching(const Rigidbody2D* body, const Collider2D* c) const;
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;
    void RefilterAll(); // after the layer matrix changed

    // Used by the components.
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void BodySettingsChanged(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ColliderChanged(Collider2D* c);
    void TriggerFlagChanged(Collider2D* c);
    void AddEffector(AreaEffector2D* e);
    void RemoveEffector(AreaEffector2D* e);

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
