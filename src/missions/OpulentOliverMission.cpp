/*
 * Decides once, on the first Update, between completing and ending the listening; a missed ball
 * ends it too.
 */
#include "missions/OpulentOliverMission.h"

#include "gear/GearLocker.h"

void OpulentOliverMission::Update() {
    if (_didUpdate) return;
    _didUpdate = true;
    if (GearLocker::UnlockedAll())
        CompleteMission();
    else
        DoneListening(false);
}

void OpulentOliverMission::BallMissHandler() { DoneListening(false); }
