#include "camera/CameraZoomV2.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/CloneRemap.h"
#include "rally/Player.h"
#include "wall/BossLevelEvents.h"

namespace {
StaticReset::Entry g_reset([] { CameraZoomV2::OnZoomInDone.Clear(); });

// The ball x that maps to the close framing.
constexpr float BallPosXMinLerp = -5;
} // namespace

void CameraZoomV2::FireOnZoomInDoneEvent() { OnZoomInDone.Raise(); }

void CameraZoomV2::Awake() { _camera = GetComponent<Camera>(); }

void CameraZoomV2::OnEnable() {
    _subs.Add(Player::OnServe, [this] { ZoomOutAndFollowBall(); });
    _subs.Add(Ball::OnHitBat, [this](int, Transform*) { CancelZoom(); });
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { ChangeMinSize(ball); });
    _subs.Add(BossLevelEvents::OnWillShowBossAfterExplode, [this] { IncreaseMaxSizeToShowBoss(); });
}

void CameraZoomV2::OnDisable() { _subs.Clear(); }

void CameraZoomV2::Start() {
    float w = float(Screen::width()), h = float(Screen::height());
    float r = w / h;
    if (r < 0.5625f) {
        // Narrower than 9:16: keep the field's width in view.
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

void CameraZoomV2::ZoomOutAndFollowBall() { _zoomOut = true; }

void CameraZoomV2::CancelZoom() {
    _followBall = true;
    _zoomOut = false;
}

void CameraZoomV2::ChangeMinSize(GameObject*) { _currMinSize = MinSizeAfterHittingWall + 1.5f; }

void CameraZoomV2::SetBall(GameObject* ball) {
    BallObj = ball;
    _ballTransform = ball ? &ball->transform : nullptr;
}

void CameraZoomV2::ZoomIn() {
    _followBall = false;
    _zoomOut = false;
    _zoomIn = true;
    _currMinSize = _startMinSize;
    _zoomInT = 0;
}

void CameraZoomV2::IncreaseMaxSizeToShowBoss() {
    if (MaxSize > _origMaxSize) return;
    float inc = BossIntroMaxSizeIncrease * (float(Screen::height()) / float(Screen::width())) * 0.5625f;
    MaxSize += inc;
    MaxY += inc;
}

float CameraZoomV2::ZoomOutStep(float ballX) {
    _zoomOutT += Time::deltaTime();
    if (_zoomOutT > 1) {
        _zoomOut = false;
        _followBall = true;
        _zoomOutT = 1;
    }
    return Interpolation::Lerp(BallPosXMinLerp, ballX, _zoomOutT);
}

float CameraZoomV2::ZoomInStep() {
    _zoomInT += Time::deltaTime();
    if (_zoomInT > ZoomInTime) {
        _zoomIn = false;
        _zoomInT = ZoomInTime;
        MaxSize = _origMaxSize;
        MaxY = _origMaxY;
        FireOnZoomInDoneEvent();
    }
    return 1 - Interpolation::InverseLerp(0, ZoomInTime, _zoomInT);
}

void CameraZoomV2::LateUpdate() {
    float t;
    if (_zoomIn) {
        t = ZoomInStep();
    } else if (_zoomOut || _followBall) {
        if (!_ballTransform) return;
        float x = _ballTransform->localPosition().x;
        if (_zoomOut) x = ZoomOutStep(x);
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

void CameraZoomV2::RemapReferences(const CloneMap& map) {
    map.Remap(BallObj);
    RemapTransform(map, _ballTransform);
    map.Remap(_camera);
}
