/*
 * Turns the static event of TotemsAxisStop into an animator trigger on its own object; without an
 * Animator the event has no effect.
 */
#include "bosses/AnimateOnAxisStop.h"

#include "bosses/TotemsAxisStop.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void AnimateOnAxisStop::OnEnable() {
    _subs.Add(TotemsAxisStop::OnAxisAnimationStopped, [this] {
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("show_lock");
    });
}

void AnimateOnAxisStop::OnDisable() { _subs.Clear(); }
