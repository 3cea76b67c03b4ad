/*
 * Takes the four corners of a box collider, offset included, through its object's world matrix and
 * keeps their extremes, so a turned box gets the upright rectangle around it.
 */
#include "engine/physics/ColliderBounds.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

ColliderBounds ColliderBounds::Of(const BoxCollider2D& box) {
    Vector2 half = box.size() * 0.5f;
    Vector2 c = box.offset();
    const Transform::Matrix w = box.transform().WorldMatrix(); // once, not per corner
    // Starts inside out, so the first corner replaces both bounds.
    ColliderBounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{-half.x, half.y}, Vector2{half.x, half.y},
                           Vector2{half.x, -half.y}}) {
        Vector3 p = w.Apply({c.x + corner.x, c.y + corner.y, 0});
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}
