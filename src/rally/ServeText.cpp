/*
 * Hides its object at a serve, or as soon as the serve goes to the player it is not meant for.
 * Nothing here shows it again.
 */
#include "rally/ServeText.h"

#include "engine/core/GameObject.h"
#include "rally/Player.h"

void ServeText::OnEnable() {
    _subs.Add(Player::OnServe, [this] { ServeHandler(); });
    _subs.Add(Player::OnPlayerServing, [this](bool p1, GameObject* p) { PlayerServingHandler(p1, p); });
}

void ServeText::OnDisable() { _subs.Clear(); }

void ServeText::ServeHandler() { gameObject()->SetActive(false); }

void ServeText::PlayerServingHandler(bool isPlayerOne, GameObject*) {
    if (isPlayerOne != ShowForPlayerOne) gameObject()->SetActive(false);
}
