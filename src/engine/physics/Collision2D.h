#pragma once
#include "engine/math/Vector2.h"

#include <array>

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a solid contact, seen from the object that receives the callback.
struct ContactPoint2D {
    Vector2 point;                       // world position
    Vector2 normal;                      // points from the other collider towards this one
    float separation = 0;                // negative while the shapes overlap
    Vector2 relativeVelocity;            // velocity of the other collider at the point, relative to this one
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this object's collider
};

// What OnCollisionEnter2D receives. "other" is the object we collided with, as in the usual naming:
// collider/rigidbody/gameObject/transform belong to it, otherCollider/otherRigidbody to the receiver.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null when the other collider has no body
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector2 relativeVelocity; // other minus this, at the first contact point, before the step resolved it
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    const ContactPoint2D& GetContact(int index) const { return contacts[size_t(index)]; }
};
