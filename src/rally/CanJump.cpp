/*
 * Turns taps into jumps and whack-trigger reports into swings while its state is active. With two
 * players, each answers only to taps on their own half of the screen.
 */
#include "rally/CanJump.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "rally/WhackTrigger.h"

namespace {
StaticReset::Entry g_reset([] { CanJump::IgnoreWhackFinish = false; });
} // namespace

void CanJump::OnEnable() {
    _subs.Add(InputHandler::DidTouchStart, [this](Vector2 pos) { HandleTap(pos); });
    _subs.Add(WhackTrigger::OnBallCollision, [this] { HandleWhack(); });
}

void CanJump::OnDisable() { _subs.Clear(); }

void CanJump::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _active = true;
    _animator = &animator;
    _player = animator.GetComponent<Player>();
}

void CanJump::OnStateExit(Animator&, const AnimatorStateInfo&, int) { _active = false; }

void CanJump::HandleTap(Vector2 pos) {
    if (!_active || !_player || !DidPlayerTap(pos)) return;
    // Must be set before the jump, because BatWhacking reads it when the swing state is left.
    if (CancelWhackFinishOnJump) IgnoreWhackFinish = true;
    _player->Jump();
}

bool CanJump::DidPlayerTap(Vector2 tapPos) const {
    if (Player::IsSinglePlayer) return true;
    float screenY = tapPos.y;
    // InputHandler sends world points, so the tap is turned back into screen pixels before the
    // halves are compared.
    if (Camera* cam = Camera::main()) screenY = cam->WorldToScreenPoint({tapPos.x, tapPos.y, 0}).y;
    int half = Screen::height() / 2;
    // The round trip through world space may leave a pixel row a hair below itself.
    bool lowerHalf = screenY < float(half) - 1e-3f;
    // Player one owns the lower half. At height 1920 the limit is 959.999: row 959 is player
    // one's, while 960 come back as 959.9995 is still player two's.
    return _player && _player->IsPlayerOne == lowerHalf;
}

void CanJump::HandleWhack() {
    if (_active && _player) _player->Whack();
}
