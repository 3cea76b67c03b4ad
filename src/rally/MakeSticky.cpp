/*
 * Keeps the current ball sticky: the assigned one from Start, then each new boss-level ball;
 * disabling clears the mark.
 */
#include "rally/MakeSticky.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "rally/Ball.h"

void MakeSticky::Start() {
    if (Ball) Ball->IsSticky = true;
}

void MakeSticky::OnEnable() {
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { NewBallHandler(ball); });
}

void MakeSticky::OnDisable() {
    _subs.Clear();
    if (Ball) Ball->IsSticky = false;
}

void MakeSticky::NewBallHandler(GameObject* newBall) {
    // The member Ball hides the class name here, hence the leading ::.
    Ball = newBall ? newBall->GetComponent<::Ball>() : nullptr;
    if (Ball) Ball->IsSticky = true;
}

void MakeSticky::RemapReferences(const CloneMap& map) { map.Remap(Ball); }
