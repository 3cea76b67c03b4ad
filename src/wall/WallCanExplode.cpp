/*
 * Both callbacks are empty overrides, so entering or leaving the state runs no code here.
 */
#include "wall/WallCanExplode.h"

void WallCanExplode::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void WallCanExplode::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
