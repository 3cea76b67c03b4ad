/*
 * Counts bat hits and judges the total only at the miss: 21 completes, while 20 or 22 just reports
 * done.
 */
#include "missions/EveningElfMission.h"

#include "rally/Ball.h"

void EveningElfMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { BallHitBatHandler(combo, ball); });
}

void EveningElfMission::BallHitBatHandler(int, Transform*) { ++_whacks; }

void EveningElfMission::BallMissHandler() {
    if (_whacks == Whacks)
        CompleteMission();
    else
        DoneListening(false);
}
