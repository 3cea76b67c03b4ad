#pragma once
#include "engine/core/Behaviour.h"

// The ball's shadow on the ground: follows the ball's x and grows as the ball rises.
class BallShadow : public Behaviour {
    SMASHWALL_COMPONENT(BallShadow)
  public:
    Transform* BallTransform = nullptr;
    float ShadowSizeBottom = 1;
    float ShadowSizeTop = 1;

    static constexpr float BallYBottom = -4.16f;
    static constexpr float BallYTop = 4.5f;

    void MissHandler();
    // A new ball to follow (boss levels).
    void NewBallHandler(GameObject* ball);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    float _ballRange = 0;
    float _ballBottomDelta = 0;
};
