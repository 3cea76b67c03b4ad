/*
 * Keeps the shadow at the ball's x and its own height, scaled by how high the ball is. Start
 * derives the range that Update divides by. A miss turns the object off, and a null new ball makes
 * Update do nothing.
 */
#include "rally/BallShadow.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneRemap.h"
#include "engine/core/GameObject.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"

void BallShadow::OnEnable() {
    _subs.Add(Ball::OnMiss, [this] { MissHandler(); });
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { NewBallHandler(ball); });
}

void BallShadow::OnDisable() { _subs.Clear(); }

void BallShadow::Start() {
    _ballRange = BallYTop - BallYBottom;
    _ballBottomDelta = -BallYBottom;
}

void BallShadow::Update() {
    if (!BallTransform) return;
    Vector3 ball = BallTransform->position();
    Vector3 pos = transform().position();
    transform().SetPosition({ball.x, pos.y, pos.z});
    // The range is 8.66 and the delta 4.16, so a ball at y 0.17 gives 0.5, midway between the two
    // sizes.
    float t = Interpolation::InverseLerp(0, 1, (ball.y + _ballBottomDelta) / _ballRange);
    float s = Interpolation::Lerp(ShadowSizeBottom, ShadowSizeTop, t);
    transform().SetLocalScale({s, s, transform().localScale().z});
}

void BallShadow::MissHandler() { gameObject()->SetActive(false); }

void BallShadow::NewBallHandler(GameObject* ball) { BallTransform = ball ? &ball->transform : nullptr; }

void BallShadow::RemapReferences(const CloneMap& map) { RemapTransform(map, BallTransform); }
