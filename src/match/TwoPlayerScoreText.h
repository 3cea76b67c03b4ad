#pragma once
#include "engine/core/Behaviour.h"

class Transform;

// The match score shows from the first hit of a point on, and from the start of every point after the
// first, so that the players see it between points.
class TwoPlayerScoreText : public Behaviour {
    SMASHWALL_COMPONENT(TwoPlayerScoreText)
  public:
    void BallHitBatHandler(int whackcombocouter, Transform* ball);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
