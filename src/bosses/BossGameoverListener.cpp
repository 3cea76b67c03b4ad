/*
 * Relays MissionEvents::OnBallMissAndListenersDone as a game over, only while this component is
 * enabled.
 */
#include "bosses/BossGameoverListener.h"

#include "missions/MissionEvents.h"
#include "scoring/Score.h"

void BossGameoverListener::OnEnable() {
    _subs.Add(MissionEvents::OnBallMissAndListenersDone, [] { Score::FireOnGameOver(0, false); });
}

void BossGameoverListener::OnDisable() { _subs.Clear(); }
