#pragma once
#include "engine/core/Behaviour.h"

class Animator;
class AudioSource;
class SpriteRenderer;

// Starts the logo's animation and sound only in the scene after the consent question.
class PlayAfterConsentCheck : public Behaviour {
    SMASHWALL_COMPONENT(PlayAfterConsentCheck)
  public:
    AudioSource* IntroSound = nullptr;
    SpriteRenderer* Logo = nullptr;
    Animator* _animator = nullptr;

    void Start() override;
};
