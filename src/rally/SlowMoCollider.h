#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class AudioSource;

// A trigger area that drops the game into slow motion when the ball enters it. It never restores the
// time scale itself.
class SlowMoCollider : public Behaviour {
    SMASHWALL_COMPONENT(SlowMoCollider)
  public:
    float TimeScale = 0.25f;
    float BallSlowDown = 1;
    AudioSource* SlowMoSound = nullptr;

    static inline Event<> OnSlowMo;

    void OnTriggerEnter2D(Collider2D* other) override;
};
