/*
 * Deactivates its object, without destroying it, through a method registered by name.
 */
#include "app/DestoySelf.h"

#include "engine/core/GameObject.h"

DestoySelf::DestoySelf() { RegisterInvoke("TurnSelfOff", &DestoySelf::TurnSelfOff); }

void DestoySelf::TurnSelfOff() { gameObject()->SetActive(false); }
