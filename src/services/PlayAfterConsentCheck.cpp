/*
 * Switches on the logo, its animator and its intro sound when the scene starts, skipping whichever
 * reference is unset.
 */
#include "services/PlayAfterConsentCheck.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

void PlayAfterConsentCheck::Start() {
    if (Logo) Logo->SetEnabled(true);
    if (_animator) _animator->SetEnabled(true);
    if (IntroSound) {
        IntroSound->SetEnabled(true);
        IntroSound->Play();
    }
}
