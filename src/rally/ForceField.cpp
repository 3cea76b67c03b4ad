/*
 * Destroys its own object when TurnOff is invoked by name.
 */
#include "rally/ForceField.h"

#include "engine/core/World.h"

ForceField::ForceField() { RegisterInvoke("TurnOff", &ForceField::TurnOff); }

void ForceField::TurnOff() { Destroy(gameObject()); }
