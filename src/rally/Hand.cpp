/*
 * Places the hand on the serving player's side, holds its animator still until the serve, then
 * fires the throw chosen beforehand. PlayerServingHandler therefore has to run before ServeHandler
 * for the trigger to match the server.
 */
#include "rally/Hand.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "rally/Player.h"

#include <fmt/format.h>

void Hand::OnEnable() {
    _subs.Add(Player::OnPlayerServing, [this](bool p1, GameObject* p) { PlayerServingHandler(p1, p); });
    _subs.Add(Player::OnServe, [this] { ServeHandler(); });
    _subs.Add(Player::OnPlayerJump, [this] { JumpHandler(); });
}

void Hand::OnDisable() { _subs.Clear(); }

void Hand::PlayerServingHandler(bool isPlayerOne, GameObject*) {
    // Stays off until ServeHandler turns it on again.
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
    // In single player the throw is the same whatever isPlayerOne says; the height below still
    // depends on it.
    if (Player::IsSinglePlayer)
        _trigger = "throw_ball_up";
    else
        _trigger = isPlayerOne ? "throw_ball_up_2_players" : "throw_ball_down";
    Vector3 p = transform().localPosition();
    p.y = isPlayerOne ? _player1Y : Player2Y;
    transform().SetLocalPosition(p);
    Log::Message(fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z));
}

void Hand::ServeHandler() {
    auto* anim = GetComponent<Animator>();
    if (!anim) return;
    anim->SetEnabled(true);
    anim->SetTrigger(_trigger);
}

void Hand::JumpHandler() { gameObject()->SetActive(false); }
