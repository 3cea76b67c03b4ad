/*
 * Checks the ball's hit count at every bat hit; a missed ball ends the listening.
 */
#include "missions/WhackBoyMission.h"

#include "rally/Ball.h"

void WhackBoyMission::Awake() {
    // The virtual call lets a subclass set its own length, such as 100 in WhackBorgMission.
    WhackComboLength = ComboLength();
    MissionListener::Awake();
}

void WhackBoyMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { BallHitBatHandler(combo, ball); });
}

void WhackBoyMission::BallHitBatHandler(int whackComboCouter, Transform*) {
    if (whackComboCouter >= WhackComboLength) CompleteMission();
}

void WhackBoyMission::BallMissHandler() { DoneListening(false); }
