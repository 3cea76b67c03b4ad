/*
 * Logs a ball entry's locked and selected state before the shared start-up announces it.
 */
#include "gear/GearScreenBall.h"

#include "engine/system/Log.h"

void GearScreenBall::Start() {
    Log::Message(ToString(BallSprite) + ": " + (IsLocked() ? "True" : "False") + ", " +
                 (IsSelected() ? "True" : "False"));
    // The base call must stay, as it announces the entry's first state.
    GearScreenEntry::Start();
}
