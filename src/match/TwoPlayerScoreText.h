#pragma once
#include "engine/core/Behaviour.h"

class Transform;

// The match score shows from the first hit of a point on.
class TwoPlayerScoreText : public Behaviour {
    SMASHWALL_COMPONENT(TwoPlayerScoreText)
  public:
    void BallHitBatHandler(int whackcombocouter, Transform* ball);

    void OnEnable() override;
    void OnDisable() override;
};
