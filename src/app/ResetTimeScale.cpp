/*
 * Sets the global time scale back to 1 when the component starts.
 */
#include "app/ResetTimeScale.h"

#include "engine/time/Time.h"

void ResetTimeScale::Start() { Time::timeScale = 1; }
