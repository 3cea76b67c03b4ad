/*
 * Stops game time through a method registered by name, for an animation to call.
 */
#include "app/PauseMenuAnimation.h"

#include "engine/time/Time.h"

PauseMenuAnimation::PauseMenuAnimation() { RegisterInvoke("PauseGame", &PauseMenuAnimation::PauseGame); }

void PauseMenuAnimation::PauseGame() { Time::timeScale = 0; }
