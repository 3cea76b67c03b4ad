/*
 * Tallies ground hits in a member that starts at zero with the component; the fifteenth completes,
 * and later ones end at CompleteMission's early return.
 */
#include "missions/EntropyAngelMission.h"

#include "rally/IsWhackingOnGround.h"

void EntropyAngelMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(IsWhackingOnGround::OnHitBallOnGround, [this] { HandleHitBallOnGround(); });
}

void EntropyAngelMission::HandleHitBallOnGround() {
    ++_hitsFromGroundCount;
    if (_hitsFromGroundCount >= HitsFromGround) CompleteMission();
}

void EntropyAngelMission::BallMissHandler() { DoneListening(false); }
