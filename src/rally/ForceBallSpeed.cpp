/*
 * Writes its level into every BallTopSpeed found, which reads the two fields once, in its own
 * Start.
 */
#include "rally/ForceBallSpeed.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "rally/BallTopSpeed.h"

void ForceBallSpeed::Start() {
    Log::Message("Forcing Level 3 Ball Speed");
    for (BallTopSpeed* b : gameObject()->world()->FindObjectsOfType<BallTopSpeed>(true)) {
        b->ForcedLevel = ForcedLevel;
        b->ForceLevel = true;
    }
}
