/*
 * Plays MissSound, if set, when a collider tagged "ball" enters this trigger.
 */
#include "rally/PlaySoundOnBallHit.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"

void PlaySoundOnBallHit::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("ball") && MissSound) MissSound->Play();
}
