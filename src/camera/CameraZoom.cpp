/*
 * Resizes and moves an orthographic camera in fixed steps to keep the ball in view. A serve
 * supplies the player whose height counts while the ball is thrown up. FixedUpdate picks the
 * vertical or the along-the-field case, works out a target size and centre, and smooths towards
 * both; where no change is due it returns early and the camera holds.
 */
#include "camera/CameraZoom.h"

#include "engine/core/CloneRemap.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "rally/Player.h"

#include <algorithm>
#include <cmath>

namespace {
int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
constexpr float SmoothTime = 0.01f;
} // namespace

void CameraZoom::Awake() {
    _camera = GetComponent<Camera>();
    _transform = &transform();
}

void CameraZoom::OnEnable() {
    _subs.Add(Player::OnPlayerServing, [this](bool p1, GameObject* p) { PlayerServingHandler(p1, p); });
}

void CameraZoom::OnDisable() { _subs.Clear(); }

void CameraZoom::Start() {
    _ballTransform = Ball ? &Ball->transform : nullptr;
    _ballRigidBody2d = Ball ? Ball->GetComponent<Rigidbody2D>() : nullptr;
}

void CameraZoom::PlayerServingHandler(bool isPlayerOne, GameObject* player) {
    // The first accepted player is kept for good. In single player only player one is accepted.
    if (IsTrailTest || _playerTransform || !player) return;
    if (isPlayerOne || !Player::IsSinglePlayer) _playerTransform = &player->transform;
}

void CameraZoom::FixedUpdate() {
    if (!_camera || !_ballTransform || !_ballRigidBody2d) return;
    float dt = Time::deltaTime();
    Vector2 v = _ballRigidBody2d->velocity();
    Vector3 ball = _ballTransform->localPosition();
    Vector3 cam = _transform->localPosition();
    float size = _camera->orthographicSize;
    float aspect = _camera->aspect();
    Vector2 target;

    // Almost no sideways speed and rising; a ball coming straight down takes the other branch.
    if (std::fabs(v.x) < 0.01f && v.y > 0.01f) {
        // Thrown up: keep the top of the throw (or the player's reach) in view.
        _currentLerpTime += dt;
        // When the accumulated time equals one step, c is about 0; as time adds up it nears 1. The
        // margin |0.4 - (1 - c)| below therefore runs from 0.6 through 0 to 0.4.
        float c = _currentLerpTime > 0 ? std::cos(dt / _currentLerpTime * Mathf::PI * 0.5f) : 0;
        float playerY = (IsTrailTest || !_playerTransform) ? 0 : _playerTransform->position().y;
        float top = std::max(ball.y, playerY + MaxYBump);
        // How far the top is above the view's upper edge, less the margin: with size 5, centre 0,
        // margin 0.4 and top 5, e is 0.4 and the wanted size 5.4.
        float e = top - (size + cam.y - std::fabs(0.4f - (1 - c)));
        float g = size + e;
        if (size < g && g < MaxSize) {
            size = Interpolation::SmoothDamp(size, g, _sizeVelocity, SmoothTime);
            // The centre shifts by as much as the half extents grow, which leaves the target's
            // left and bottom edges in place.
            target = Vector2{cam.x + e * aspect, cam.y + e};
        } else if (std::max(g, size) >= MaxSize && size < ExtraBumpMaxSize) {
            // At the normal limit the view can still creep wider, until it reaches
            // ExtraBumpMaxSize.
            size = Interpolation::SmoothDamp(size, size + ExtraBump, _sizeVelocity, SmoothTime);
            target = Vector2{cam.x + ExtraBump * aspect, cam.y + ExtraBump};
        } else {
            return;
        }
    } else {
        // Along the field: push the view when the ball passes the margin line in its direction of travel.
        float d = ball.x - (cam.x + size * aspect + BallDeltaX);
        if (SignOf(v.x) != SignOf(d)) return;
        // Half the width is size * aspect, so dividing by the aspect turns a distance into a size:
        // with aspect 0.5 and d = 1 the size grows by 2 and the half width by 1.
        float g = size + d / aspect;
        if (g <= MinSize) return;
        // Past these heights only the vertical move is dropped; the x move and the resize go on.
        bool blocked = (d > 0 && cam.y + d > 1.83f) || (d <= 0 && cam.y + d < -2.04f);
        float vertical = blocked ? 0 : d;
        target = Vector2{cam.x + d, cam.y + vertical};
        size = Interpolation::SmoothDamp(size, g, _sizeVelocity, SmoothTime);
    }
    _camera->orthographicSize = size;
    Vector2 p = Interpolation::SmoothDamp(Vector2{cam.x, cam.y}, target, _velocity, SmoothTime);
    _transform->SetLocalPosition({p.x, p.y, 0});
}

void CameraZoom::RemapReferences(const CloneMap& map) {
    map.Remap(Ball);
    RemapTransform(map, _ballTransform);
    map.Remap(_ballRigidBody2d);
    RemapTransform(map, _playerTransform);
    map.Remap(_camera);
    RemapTransform(map, _transform);
}
