/*
 * Moves its object to the start point of whichever player is about to serve; if that point is not
 * set, the object stays put.
 */
#include "rally/BallStart.h"

#include "engine/core/GameObject.h"
#include "rally/Player.h"

void BallStart::OnEnable() {
    _subs.Add(Player::OnPlayerServing, [this](bool p1, GameObject* p) { PlayerServingHandler(p1, p); });
}

void BallStart::OnDisable() { _subs.Clear(); }

void BallStart::PlayerServingHandler(bool isPlayerOne, GameObject*) {
    Transform* start = isPlayerOne ? PlayerOneStart : PlayerTwoStart;
    if (start) transform().SetPosition(start->position());
}
