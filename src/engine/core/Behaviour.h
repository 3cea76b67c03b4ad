#pragma once
#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

// A component that can be switched on and off and run timed sequences.
class Behaviour : public Component {
  public:
    void SetEnabled(bool value) { SetEnabledImpl(value); }

    // Runs the sequence at once up to its first wait; it then lives as long as this object is
    // active and not destroyed, or until stopped.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
};
