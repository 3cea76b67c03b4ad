#pragma once
#include "engine/core/Behaviour.h"

class AudioSource;

// At the miss zone: the miss sound when the ball falls in.
class PlaySoundOnBallHit : public Behaviour {
    SMASHWALL_COMPONENT(PlaySoundOnBallHit)
  public:
    AudioSource* MissSound = nullptr;

    void OnTriggerEnter2D(Collider2D* other) override;
};
