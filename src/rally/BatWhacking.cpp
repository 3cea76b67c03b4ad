/*
 * Fires the WhackFinished trigger when a swing state is left; a set CanJump::IgnoreWhackFinish is
 * used up instead, skipping one trigger.
 */
#include "rally/BatWhacking.h"

#include "engine/animation/Animator.h"
#include "rally/CanJump.h"
#include "rally/Player.h"

void BatWhacking::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (CanJump::IgnoreWhackFinish)
        CanJump::IgnoreWhackFinish = false;
    else
        animator.SetTrigger(Player::Trigger::WhackFinished);
}
