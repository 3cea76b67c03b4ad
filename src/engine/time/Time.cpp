/*
 * Puts the clock's counters back to zero and the settings game code may have changed back to their
 * defaults.
 */
#include "engine/time/Time.h"

void Time::Reset() {
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = _fixedTime = _realtime = 0;
    _frameCount = 0;
    _inFixedStep = false;
}
