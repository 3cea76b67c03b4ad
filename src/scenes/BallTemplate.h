#pragma once
// The ball as a template ("Ball"): body, collider, picture, trails, sounds and its game components.
// The scene clones it and then points it at the field (start points, hand).

class GameObject;
class World;

struct BallTuning {
    float whackForce = 1.2f;
    float bumpVelocityX = 10;
    float maxVelocityX = 28;
    float gravityAfterServe = 0.3f;
    int bossLevelTopSpeed = 24;
    float mass = 0.5f;
};

// Makes the template (once per world; later calls return it).
GameObject* BuildBallTemplate(World& world, const BallTuning& tuning = {});
