/*
 * Checks the ground once, on entering the state, and fires the Ground trigger if the player
 * already stands on it.
 */
#include "rally/CheckGround.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "rally/Player.h"

void CheckGround::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    Player* player = animator.GetComponent<Player>();
    if (player && player->IsOnGround()) animator.SetTrigger(Player::Trigger::Ground);
}
