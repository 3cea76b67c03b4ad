#include "camera/CameraZoomV3.h"

#include "camera/CameraZoomV2.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/CloneRemap.h"
#include "rally/Player.h"
#include "wall/BossLevelEvents.h"

namespace {
constexpr float BallPosXMinLerp = -5;
// The wall x range that maps to t while the wall is followed.
constexpr float WallPosXMinLerp = 0;
constexpr float WallPosXMaxLerp = 21;
} // namespace

void CameraZoomV3::Awake() { _camera = GetComponent<Camera>(); }

void CameraZoomV3::OnEnable() {
    _subs.Add(Player::OnServe, [this] { HandleServe(); });
    _subs.Add(Ball::OnHitBat, [this](int c, Transform* b) { HandleBallHitBat(c, b); });
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { HandleBallHitWall(ball); });
    _subs.Add(BossLevelEvents::OnWillShowBossAfterExplode, [this] { IncreaseMaxSizeToShowBoss(); });
}

void CameraZoomV3::OnDisable() { _subs.Clear(); }

void CameraZoomV3::Start() {
    float w = float(Screen::width()), h = float(Screen::height());
    float r = w / h;
    if (r < 0.5625f) {
        MaxX *= r * 1.7777778f;
        MaxY *= r * 1.7777778f;
        MaxSize *= (h / w) * 0.5625f;
        _ballPosXMaxLerp *= r * 1.7777778f;
    }
    _ballTransform = BallObj ? &BallObj->transform : nullptr;
    if (!_camera) _camera = GetComponent<Camera>();
    _currMinSize = _startMinSize = _camera ? _camera->orthographicSize : 0;
    _origMaxSize = MaxSize;
    _origMaxY = MaxY;
}

void CameraZoomV3::HandleServe() {
    _zoomOut = true;
    _followBall = true;
    _followWall = false;
}

void CameraZoomV3::HandleBallHitBat(int, Transform*) { _zoomOut = false; }

void CameraZoomV3::HandleBallHitWall(GameObject*) {
    _followBall = false;
    _followWall = true;
    _currMinSize = MinSizeAfterHittingWall;
}

void CameraZoomV3::SetBall(GameObject* ball) {
    BallObj = ball;
    _ballTransform = ball ? &ball->transform : nullptr;
}

void CameraZoomV3::ZoomIn() {
    _followBall = false;
    _zoomOut = false;
    _followWall = false;
    _zoomIn = true;
    _currMinSize = _startMinSize;
    _zoomInT = 0;
}

void CameraZoomV3::IncreaseMaxSizeToShowBoss() {
    if (MaxSize > _origMaxSize) return;
    float inc = BossIntroMaxSizeIncrease * (float(Screen::height()) / float(Screen::width())) * 0.5625f;
    MaxSize += inc;
    MaxY += inc;
}

float CameraZoomV3::ZoomOutStep(float ballX) {
    _zoomOutT += Time::deltaTime();
    if (_zoomOutT > 1) {
        _zoomOut = false;
        _followBall = true;
        _zoomOutT = 1;
    }
    return Interpolation::Lerp(BallPosXMinLerp, ballX, _zoomOutT);
}

float CameraZoomV3::ZoomInStep() {
    _zoomInT += Time::deltaTime();
    if (_zoomInT > ZoomInTime) {
        _zoomIn = false;
        _zoomInT = ZoomInTime;
        MaxSize = _origMaxSize;
        MaxY = _origMaxY;
        CameraZoomV2::FireOnZoomInDoneEvent();
    }
    return 1 - Interpolation::InverseLerp(0, ZoomInTime, _zoomInT);
}

void CameraZoomV3::Update() {
    float t;
    if (_zoomIn) {
        // The zoom-in places the camera itself; it has cleared every follow flag.
        t = ZoomInStep();
    } else {
        if (!_zoomOut && !_followBall && !_followWall) return;
        float x = _ballTransform ? _ballTransform->localPosition().x : BallPosXMinLerp;
        if (_zoomOut) x = ZoomOutStep(x);
        if (_zoomOut || _followBall) {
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
    map.Remap(BallObj);
    RemapTransform(map, _ballTransform);
    map.Remap(_camera);
    RemapTransform(map, Wall);
}
