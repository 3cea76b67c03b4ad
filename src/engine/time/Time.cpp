/*
 * Resets the static game clock to its start values, or copies it out and back as one State.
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

// Filled by position, so the order must match the fields of State.
Time::State Time::Save() {
    return {timeScale, fixedDeltaTime, maximumDeltaTime, _deltaTime, _unscaledDeltaTime,
            _time,     _unscaledTime,  _fixedTime,       _realtime,  _frameCount};
}

void Time::Restore(const State& s) {
    timeScale = s.timeScale;
    fixedDeltaTime = s.fixedDeltaTime;
    maximumDeltaTime = s.maximumDeltaTime;
    _deltaTime = s.deltaTime;
    _unscaledDeltaTime = s.unscaledDeltaTime;
    _time = s.time;
    _unscaledTime = s.unscaledTime;
    _fixedTime = s.fixedTime;
    _realtime = s.realtime;
    _frameCount = s.frameCount;
    // Not part of State: a restored clock counts as outside a fixed step.
    _inFixedStep = false;
}
