#pragma once
#include "engine/math/Vector2.h"

class Collider2D;
class Rigidbody2D;
class Transform;

// Result of a ray cast; converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};
