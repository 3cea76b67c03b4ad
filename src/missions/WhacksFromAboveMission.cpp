/*
 * Counts bottom smashes until the avatar's goal is reached; a missed ball ends the listening.
 */
#include "missions/WhacksFromAboveMission.h"

#include "scoring/BottomSmashChecker.h"
#include "scoring/WhackFromAboveMap.h"

void WhacksFromAboveMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(BottomSmashChecker::OnBottomSmash, [this] { CheckIfAmountReached(); });
}

void WhacksFromAboveMission::CheckIfAmountReached() {
    // Counted before the check, so a goal of 3 completes on the third smash.
    ++_count;
    auto goal = AvatarGoal::Find(WhackFromAboveMap::Whacks, PlayerAvatar);
    if (goal && _count >= *goal) CompleteMission();
}

void WhacksFromAboveMission::BallMissHandler() { DoneListening(false); }
