/*
 * Turns game events into flags, and the flags into one framing value t that sets the camera's size
 * and position. The handlers subscribed in OnEnable only change state; the view moves at the next
 * LateUpdate. A running zoom-in comes before the serve's zoom-out, which comes before plain ball
 * following.
 */
#include "camera/CameraZoomV2.h"

#include "bosses/BossLevel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/system/StaticReset.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/Player.h"

namespace {
StaticReset::Entry g_reset([] { CameraZoomV2::OnZoomInDone.Clear(); });
} // namespace

void CameraZoomV2::FireOnZoomInDoneEvent() { OnZoomInDone.Raise(); }

void CameraZoomV2::OnEnable() {
    _subs.Add(Player::OnServe, [this] { ZoomOutAndFollowBall(); });
    _subs.Add(Ball::OnHitBat, [this](int, Transform*) { CancelZoom(); });
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { ChangeMinSize(ball); });
    _subs.Add(BossLevel::OnWillShowBossAfterExplode, [this] { IncreaseMaxSizeToShowBoss(); });
    _subs.Add(BossLevel::OnZoomIn, [this] { ZoomIn(); });
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { SetBall(ball); });
}

void CameraZoomV2::OnDisable() { _subs.Clear(); }

void CameraZoomV2::ZoomOutAndFollowBall() { _zoomOut = true; }

void CameraZoomV2::CancelZoom() {
    // From here LateUpdate uses the ball's real x instead of the eased one.
    _followBall = true;
    _zoomOut = false;
}

// Moves only the close end of the size range (t = 0); ZoomIn puts the starting size back.
void CameraZoomV2::ChangeMinSize(GameObject*) { _currMinSize = MinSizeAfterHittingWall + 1.5f; }

void CameraZoomV2::LateUpdate() {
    float t;
    if (_zoomIn) {
        t = ZoomInStep();
    } else if (_zoomOut || _followBall) {
        // Without a ball the last framing stays.
        if (!_ballTransform) return;
        float x = _ballTransform->localPosition().x;
        if (_zoomOut) x = ZoomOutStep(x);
        // With the default range of -5 to 19, a ball at x = 7 gives t = 12 / 24 = 0.5.
        t = Interpolation::InverseLerp(BallPosXMinLerp, _ballPosXMaxLerp, x);
    } else {
        return;
    }
    Place(t);
}

void CameraZoomV2::Place(float t) {
    t = Interpolation::Lerp(0, 1, t);
    _lastT = t;
    if (_camera) _camera->orthographicSize = Interpolation::SmoothStep(_currMinSize, MaxSize, t);
    transform().SetLocalPosition(
        {Interpolation::SmoothStep(MinX, MaxX, t), Interpolation::SmoothStep(MinY, MaxY, t), 0});
}
