#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

class Collider2D;

// Global physics settings (they survive scene loads) and queries on the current world's physics.
class Physics2D {
  public:
    static inline Vector2 gravity{0, -9.81f};
    static inline bool queriesHitTriggers = true;          // ray casts and point tests see trigger colliders
    static inline bool queriesStartInColliders = true;     // a ray starting inside a collider hits it at once
    static constexpr int DefaultRaycastLayers = ~(1 << 2); // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;

    // Layer collision matrix: pairs of layers whose colliders never touch (nor trigger).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer); // the layers `layer` collides with

    // These two colliders never touch nor trigger each other (until called again with false).
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // The nearest collider on `layerMask` along the ray; distance < 0 or infinite means no limit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = -1,
                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
    // A collider on `layerMask` that contains the point (the first one made), or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Touching (or overlapping, for triggers) as of the last physics step.
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
};
