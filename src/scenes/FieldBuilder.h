#pragma once
// The field of the game scene, seen from the side (+x from the player towards the wall, +y up): the
// background, the ground, the ceiling with its force field, the miss zone behind the player with its two
// sounds, the trigger area that lifts the bat, the ball's start with the serving hand, and the shadow.

class Collider2D;
class GameObject;
class Transform;
class World;

// Where things are, in metres.
struct FieldLayout {
    static constexpr float GroundTop = -4.5f;
    static constexpr float CeilingBottom = 4.8f;
    static constexpr float LeftEdge = -10.0f; // the ground ends here; the miss zone lies beyond
    static constexpr float RightEdge = 20.0f;
    static constexpr float PlayerX = -6.5f;
    static constexpr float PlayerHalfHeight = 0.9f;
    static constexpr float PlayerY = GroundTop + PlayerHalfHeight;
    // The ball waits above the character's front, held up by its hand, just above the swing area.
    static constexpr float BallStartX = PlayerX + 0.55f;
    static constexpr float BallStartY = PlayerY + 2.0f;
    static constexpr float BallRadius = 0.3f;
    // The force field under the ceiling: from this height up, and ahead of the serving hand, it pushes the
    // ball down (newtons), so that most returns come back within the swing or a jump.
    static constexpr float ForceFieldBottom = -1.0f;
    static constexpr float ForceFieldLeft = PlayerX + 1.2f;
    static constexpr float ForceFieldPush = 20.0f;
    static constexpr float WallStartX = 14.0f;
    static constexpr float WallMinX = 3.0f;
};

// Physics layers of the rally.
struct RallyLayers {
    static constexpr int Ball = 8;
    static constexpr int Player = 9;
    static void Name(); // gives the layers their names (idempotent)
};

struct FieldParts {
    GameObject* background = nullptr;
    GameObject* ground = nullptr;
    Collider2D* groundCollider = nullptr; // Player.GroundCollider2D
    GameObject* ceiling = nullptr;
    GameObject* forceField = nullptr;      // the area effector under the ceiling
    GameObject* forceFieldFlash = nullptr; // Ceiling.ForceFieldObj (a template)
    GameObject* missZone = nullptr;
    GameObject* liftTrigger = nullptr;
    Transform* playerOneStart = nullptr; // BallStart.PlayerOneStart
    Transform* playerTwoStart = nullptr; // BallStart.PlayerTwoStart
    GameObject* hand = nullptr;          // Ball.Hand
    GameObject* shadow = nullptr;        // BallShadow; its BallTransform is set when the ball is known
};

// Builds the field into the current world (call inside a scene build).
FieldParts BuildField(World& world);
