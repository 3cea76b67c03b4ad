/*
 * Remembers the last announced game count and judges it at the miss: with a goal of 3, counts of 3
 * and 4 complete, 2 does not.
 */
#include "missions/GameCountMission.h"

#include "scoring/GameCounter.h"

void GameCountMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { GameCountIncrHandler(count); });
}

void GameCountMission::GameCountIncrHandler(int count) { _count = count; }

void GameCountMission::BallMissHandler() {
    if (_count >= Goal())
        CompleteMission();
    else
        DoneListening(false);
}
