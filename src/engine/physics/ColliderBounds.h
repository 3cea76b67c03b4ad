#pragma once
#include "engine/math/Vector2.h"

class BoxCollider2D;

// The axis-aligned world bounds of a box collider, worked out from its transform, so that a tap can be
// tested against a button's box without a physics step.
struct ColliderBounds {
    Vector2 min;
    Vector2 max;

    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    static ColliderBounds Of(const BoxCollider2D& box);
};
