#pragma once
#include "engine/core/Behaviour.h"

class Ball;

// Makes the ball stop dead on the wall while this is active.
class MakeSticky : public Behaviour {
    SMASHWALL_COMPONENT(MakeSticky)
  public:
    ::Ball* Ball = nullptr;

    // A new ball to make sticky (boss levels).
    void NewBallHandler(GameObject* newBall);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
