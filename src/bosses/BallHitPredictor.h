#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Rigidbody2D;

// On the ball: where its present flight line meets a portal surface, so that the portals can open there
// before the ball arrives.
class BallHitPredictor : public Behaviour {
    SMASHWALL_COMPONENT(BallHitPredictor)
  public:
    using PredictBallHitPortal = Event<float>;
    static inline PredictBallHitPortal OnPredictBallHitPortal; // the x where the line meets a portal

    int PortalLayer = 0; // layer mask

    void Predict();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Rigidbody2D* _rigidbody2D = nullptr;
};
