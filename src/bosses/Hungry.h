#pragma once
#include "engine/core/Behaviour.h"

class Animator;
class AudioSource;

// The hungry boss: it swallows the ball that hits it and, after a while, spits it straight back at the
// player from a random height. The ball must be sticky in this fight, so that it stops dead on the boss.
// One ball at a time: hits while it holds one are ignored, and a ball that goes away is not spat.
class Hungry : public Behaviour {
    SMASHWALL_COMPONENT(Hungry)
  public:
    static constexpr float SpitLowestY = -4.0f;
    static constexpr float SpitHighestY = 3.5f;

    float SpitDelay = 1;
    float SpitForce = 10;
    AudioSource* ShootSound = nullptr;
    AudioSource* StickSound = nullptr;

    Hungry();
    void Swallow(GameObject* ball);
    void Spit();

    GameObject* ball() const { return _ball; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void DropBall();

    GameObject* _ball = nullptr;
    Animator* _animator = nullptr;
};
