/*
 * Sets the "open" trigger on the animator of its object.
 */
#include "bosses/VisualPortal.h"

#include "engine/animation/Animator.h"

void VisualPortal::Start() { _animator = GetComponent<Animator>(); }

void VisualPortal::OpenPortal() {
    // Covers a call that comes before Start.
    if (!_animator) _animator = GetComponent<Animator>();
    if (_animator) _animator->SetTrigger("open");
}
