/*
 * Keeps the framing limits and timers that the game cameras build on. Start fits the limits to the
 * screen and only then records them as the originals; the boss widening raises MaxSize and MaxY,
 * and the end of the zoom-in puts the recorded values back. Each step method advances its timer by
 * one frame, so it must run once per frame.
 */
#include "camera/GameCameraZoom.h"

#include "camera/CameraZoomV2.h"
#include "engine/core/CloneRemap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"

void GameCameraZoom::Awake() { _camera = GetComponent<Camera>(); }

void GameCameraZoom::Start() {
    float w = float(Screen::width()), h = float(Screen::height());
    float r = w / h;
    if (r < 0.5625f) {
        // Narrower than 9:16: keep the field's width in view.
        MaxX *= r * 1.7777778f;
        MaxY *= r * 1.7777778f;
        // The size grows as the others shrink: on a 1:2 screen they are multiplied by about 0.889
        // and this by 1.125.
        MaxSize *= (h / w) * 0.5625f;
        _ballPosXMaxLerp *= r * 1.7777778f;
    }
    _ballTransform = BallObj ? &BallObj->transform : nullptr;
    if (!_camera) _camera = GetComponent<Camera>();
    _currMinSize = _startMinSize = _camera ? _camera->orthographicSize : 0;
    _origMaxSize = MaxSize;
    _origMaxY = MaxY;
}

void GameCameraZoom::SetBall(GameObject* ball) {
    BallObj = ball;
    _ballTransform = ball ? &ball->transform : nullptr;
}

void GameCameraZoom::ZoomIn() {
    _followBall = false;
    _zoomOut = false;
    _zoomIn = true;
    _currMinSize = _startMinSize;
    _zoomInT = 0;
}

void GameCameraZoom::IncreaseMaxSizeToShowBoss() {
    // Already widened, so a repeated call adds nothing.
    if (MaxSize > _origMaxSize) return;
    float inc = BossIntroMaxSizeIncrease * (float(Screen::height()) / float(Screen::width())) * 0.5625f;
    MaxSize += inc;
    MaxY += inc;
}

float GameCameraZoom::ZoomOutStep(float ballX) {
    _zoomOutT += Time::deltaTime();
    if (_zoomOutT > 1) {
        _zoomOut = false;
        _followBall = true;
        _zoomOutT = 1;
    }
    // Blends from the close view to the ball: with the ball at 7 and the timer at 0.5 the result
    // is -5 + 12 * 0.5 = 1.
    return Interpolation::Lerp(BallPosXMinLerp, ballX, _zoomOutT);
}

float GameCameraZoom::ZoomInStep() {
    _zoomInT += Time::deltaTime();
    if (_zoomInT > ZoomInTime) {
        _zoomIn = false;
        _zoomInT = ZoomInTime;
        // The t returned by this last step is 0, where the maximum has no weight, so restoring it
        // causes no visible jump.
        MaxSize = _origMaxSize;
        MaxY = _origMaxY;
        CameraZoomV2::FireOnZoomInDoneEvent(); // both cameras announce it through the one event
    }
    return 1 - Interpolation::InverseLerp(0, ZoomInTime, _zoomInT);
}

void GameCameraZoom::RemapReferences(const CloneMap& map) {
    map.Remap(BallObj);
    RemapTransform(map, _ballTransform);
    map.Remap(_camera);
}
