/*
 * Uses a delayed invoke as its timer: a serve schedules the completion and the miss cancels it.
 */
#include "missions/CountEdwardMission.h"

#include "rally/Player.h"

CountEdwardMission::CountEdwardMission() {
    // The string must match the one ServeHandler passes to Invoke.
    RegisterInvoke("CountEdwardCompleteMission", &CountEdwardMission::CountEdwardCompleteMission);
}

void CountEdwardMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(Player::OnServe, [this] { ServeHandler(); });
}

// Every serve starts its own count; none cancels another.
void CountEdwardMission::ServeHandler() { Invoke("CountEdwardCompleteMission", TwoMinutesInSeconds); }

void CountEdwardMission::CountEdwardCompleteMission() { CompleteMission(); }

void CountEdwardMission::BallMissHandler() {
    // Comes before the report, so no pending count can complete the mission after the miss.
    CancelInvoke();
    DoneListening(false);
}
