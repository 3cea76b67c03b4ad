#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <vector>

class Player;

// A hit box of the character: the ball touching one of its colliders is a hit. One hit blocks every
// hit box for BlockTime, across both characters.
class BallCollideBox : public Behaviour {
    SMASHWALL_COMPONENT(BallCollideBox)
  public:
    BallCollideBox();

    static constexpr float BlockTime = 0.2f;
    static inline Event<> OnBallCollision;

    Collider2D* Ball = nullptr; // the ball's collider; set by Player::SetBallCollisionActive

    void BlockCollisions();
    void AllowCollisions();
    bool allowCollision() const { return _allowCollision; }
    Player* player() const { return _player; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Player* _player = nullptr;
    std::vector<Collider2D*> _colliders;
    bool _allowCollision = true;
};
