/*
 * Compares the selection once, on enabling, and subscribes only on a match, so a ball selected
 * later has no effect until the component is enabled again.
 */
#include "gear/BallSpriteReplacer.h"

#include "engine/render/SpriteRenderer.h"
#include "gear/BallSelector.h"
#include "rally/Ball.h"

void BallSpriteReplacer::OnEnable() {
    if (BallSelector::GetSelectedFromDb() != BallSprite) return;
    _subs.Add(Ball::OnBallStart, [this](SpriteRenderer* r) { Dress(r); });
}

void BallSpriteReplacer::OnDisable() { _subs.Clear(); }

void BallSpriteReplacer::Dress(SpriteRenderer* renderer) {
    if (!renderer) return;
    renderer->color = Color;
    // Without its own picture the ball keeps the renderer's sprite and is only coloured.
    if (Sprite) renderer->sprite = Sprite;
}
