#pragma once

// Surface of a collider. Friction of a pair mixes as sqrt(a * b), bounciness as max(a, b).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};
