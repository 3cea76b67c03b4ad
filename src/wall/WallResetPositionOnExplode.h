#pragma once
#include "engine/core/Behaviour.h"

class Animator;
class Rigidbody2D;
class Wall;

// Sends the exploded wall back to its start line.
class WallResetPositionOnExplode : public Behaviour {
    SMASHWALL_COMPONENT(WallResetPositionOnExplode)
  public:
    void ResetPosition();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Wall* _wall = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    Animator* _animator = nullptr;
};
