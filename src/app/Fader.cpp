/*
 * Triggers the fade on its animator at start and schedules its object's destruction after
 * Lifetime, whether or not there is an animator.
 */
#include "app/Fader.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Fader::Start() {
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger(FadeOutTrigger);
    Destroy(gameObject(), Lifetime);
}
