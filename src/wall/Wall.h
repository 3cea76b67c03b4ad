#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "game/Boss.h"

class Animator;
class Rigidbody2D;

// The wall at the far end of the field. From the first hit it advances a fixed step per physics step to
// its near limit MinX, waits there and then may explode; each arrival makes the next advance faster and
// the next wait longer.
class Wall : public Behaviour {
    SMASHWALL_COMPONENT(Wall)
  public:
    using EnableExploderAction = Event<>;
    static inline EnableExploderAction OnEnableExploder; // the wall may now explode

    // Scene data.
    float ForwardSpeed = 0.05f; // world units per physics step
    float MinX = 0;
    float TimeInMin = 2; // seconds of game time at MinX before it may explode
    float BossLevelSpeedIncreaseFactor = 1;

    // The start line: the wall's x on its first frame.
    float MaxX() const { return _maxX; }

    void StartMoving(int whackcombocouter, Transform* ball);
    void StopMoving();
    void ContinueMoving();
    void IncreaseWallSpeedForBossLevel();

    bool shouldMove() const { return _shouldMove; }
    bool goingBack() const { return _goingBack; }
    Vector2 force() const { return _force; }
    // The wall's x: its body's position, or its transform's without a body.
    float x() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    Coroutine DelayedEnableExploding();

    float _maxX = 0;
    Vector2 _force;
    bool _goingBack = false;
    bool _shouldMove = false;
    Rigidbody2D* _rigidbody = nullptr;
    Animator* _animator = nullptr;
};
