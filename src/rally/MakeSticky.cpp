#include "rally/MakeSticky.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "rally/Ball.h"

void MakeSticky::Start() {
    if (Ball) Ball->IsSticky = true;
}

void MakeSticky::OnDisable() {
    if (Ball) Ball->IsSticky = false;
}

void MakeSticky::NewBallHandler(GameObject* newBall) {
    Ball = newBall ? newBall->GetComponent<::Ball>() : nullptr;
    if (Ball) Ball->IsSticky = true;
}

void MakeSticky::RemapReferences(const CloneMap& map) { map.Remap(Ball); }
