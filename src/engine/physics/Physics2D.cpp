/*
 * Holds the global physics settings and forwards queries to the physics of the current world. The
 * layer matrix kept here is read by PhysicsWorld whenever Box2D asks whether two fixtures may
 * meet. Without a current world, queries answer with an empty hit, null or false.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/system/StaticReset.h"

#include <array>
#include <cstdint>

namespace {
std::array<uint32_t, 32> g_layerMasks; // bit j of entry i: layer i collides with layer j

void ResetAll() {
    g_layerMasks.fill(~0u);
    Physics2D::gravity = {0, -9.81f};
    Physics2D::queriesHitTriggers = true;
    Physics2D::queriesStartInColliders = true;
}
// The array starts as zeros, which would let no layers collide, so its bits are all set at
// startup.
struct Init {
    Init() { g_layerMasks.fill(~0u); }
} g_init;
StaticReset::Entry g_reset(ResetAll);

PhysicsWorld* Current() { return PhysicsWorld::Of(World::Current()); }
bool ValidLayer(int l) { return l >= 0 && l < 32; }
} // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    // Writes both directions to keep the matrix symmetric: ignoring layers 8 and 9 clears bit 9 of
    // entry 8 and bit 8 of entry 9.
    auto set = [&](int a, int b) {
        if (ignore)
            g_layerMasks[size_t(a)] &= ~(1u << b);
        else
            g_layerMasks[size_t(a)] |= 1u << b;
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Contacts that already exist were filtered under the old matrix, so they have to be asked
    // about again.
    if (World* w = World::Current())
        if (auto* p = w->GetSystem<PhysicsWorld>()) p->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (g_layerMasks[size_t(layer1)] & (1u << layer2)) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? int(g_layerMasks[size_t(layer)]) : 0;
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    GameObject* o = a->gameObject() ? a->gameObject() : b->gameObject();
    if (PhysicsWorld* p = o ? PhysicsWorld::Of(o->world()) : Current()) p->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    PhysicsWorld* p = Current();
    return p && p->GetIgnoreCollision(a, b);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

// From (0, 0) to (3, 4) this casts along (0.6, 0.8) for a distance of 5. Equal ends cast over
// distance 0, which leaves only the test for a start inside a collider; the direction just has to
// be non-zero.
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    float len = d.magnitude();
    if (len <= 0) return Raycast(start, {1, 0}, 0, layerMask);
    return Raycast(start, d / len, len, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapPoint(point, layerMask) : nullptr;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
    PhysicsWorld* p = Current();
    return p && p->IsTouching(a, b);
}
