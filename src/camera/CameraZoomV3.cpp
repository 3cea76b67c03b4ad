/*
 * Maps the x of the ball or the wall to a framing value t and places the camera from it. A serve
 * starts the zoom-out, which hands over to following the ball, and a later wall hit switches to
 * the wall. In Update a running zoom-in comes before all of these, and with no flag set the camera
 * stays where it is.
 */
#include "camera/CameraZoomV3.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneRemap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/Player.h"

namespace {
// The wall x range that maps to t while the wall is followed.
constexpr float WallPosXMinLerp = 0;
constexpr float WallPosXMaxLerp = 21;
} // namespace

void CameraZoomV3::OnEnable() {
    _subs.Add(Player::OnServe, [this] { HandleServe(); });
    _subs.Add(Ball::OnHitBat, [this](int c, Transform* b) { HandleBallHitBat(c, b); });
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { HandleBallHitWall(ball); });
    _subs.Add(BossLevel::OnWillShowBossAfterExplode, [this] { IncreaseMaxSizeToShowBoss(); });
    _subs.Add(BossLevel::OnZoomIn, [this] { ZoomIn(); });
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { SetBall(ball); });
}

void CameraZoomV3::OnDisable() { _subs.Clear(); }

void CameraZoomV3::HandleServe() {
    _zoomOut = true;
    // Set together with the zoom-out, so that a bat hit ending the zoom-out early still leaves the
    // ball followed.
    _followBall = true;
    _followWall = false;
}

void CameraZoomV3::HandleBallHitBat(int, Transform*) { _zoomOut = false; }

void CameraZoomV3::HandleBallHitWall(GameObject*) {
    _followBall = false;
    _followWall = true;
    // The close end of the size range keeps this value until a zoom-in restores the starting one.
    _currMinSize = MinSizeAfterHittingWall;
}

void CameraZoomV3::ZoomIn() {
    GameCameraZoom::ZoomIn();
    // The base clears only its own flags; with this one left set, the camera would return to the
    // wall framing after the zoom-in.
    _followWall = false;
}

void CameraZoomV3::Update() {
    float t;
    if (_zoomIn) {
        // The zoom-in places the camera itself; it has cleared every follow flag.
        t = ZoomInStep();
    } else {
        if (!_zoomOut && !_followBall && !_followWall) return;
        // Without a ball the x of the close view stands in, which gives t = 0.
        float x = _ballTransform ? _ballTransform->localPosition().x : BallPosXMinLerp;
        if (_zoomOut) x = ZoomOutStep(x);
        // Tested again because the step above may just have ended the zoom-out and switched to
        // following the ball.
        if (_zoomOut || _followBall) {
            // With the range at -5 to 19, a ball at x = 7 gives 12 / 24 = 0.5.
            t = Interpolation::InverseLerp(BallPosXMinLerp, _ballPosXMaxLerp, x);
        } else {
            float wallX = Wall ? Wall->localPosition().x : WallPosXMinLerp;
            t = Interpolation::InverseLerp(WallPosXMinLerp, WallPosXMaxLerp, wallX);
        }
    }
    Place(t);
}

void CameraZoomV3::Place(float t) {
    _lastT = t;
    if (_camera) _camera->orthographicSize = Interpolation::Lerp(_currMinSize, MaxSize, t);
    transform().SetLocalPosition({Interpolation::Lerp(MinX, MaxX, t), Interpolation::Lerp(MinY, MaxY, t), 0});
}

void CameraZoomV3::RemapReferences(const CloneMap& map) {
    GameCameraZoom::RemapReferences(map);
    RemapTransform(map, Wall);
}
