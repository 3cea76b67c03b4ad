/*
 * Sets the global time scale from the pause and resume events. At 0.1, half a second of game time
 * takes five real seconds, so the game still creeps forward until something sets the scale to 0.
 */
#include "app/PauserResumer.h"

#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/time/Time.h"

void PauserResumer::OnEnable() {
    _subs.Add(PauseButton::OnPauseClick, [] { Time::timeScale = PausingTimeScale; });
    _subs.Add(ResumeButton::OnResumeClick, [] { Time::timeScale = 1; });
}

void PauserResumer::OnDisable() { _subs.Clear(); }
