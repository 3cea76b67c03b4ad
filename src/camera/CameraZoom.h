/*
 * Declares a camera behaviour in two parts: public fields for the tuning values and the ball
 * object, and private pointers and motion state kept between steps. FixedUpdate is the only
 * stepping hook it overrides, unlike the later cameras, which work in Update or LateUpdate.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class Camera;
class Rigidbody2D;

// The earlier game camera: pushes the view outwards when the ball leaves it, with damped motion.
class CameraZoom : public Behaviour {
    SMASHWALL_COMPONENT(CameraZoom)
  public:
    float BallDeltaX = 0;
    float MinSize = 1;
    float MaxSize = 10;
    float ExtraBump = 0;
    float ExtraBumpMaxSize = 0;
    GameObject* Ball = nullptr;
    float MaxYBump = 0;
    bool IsTrailTest = false;

    void PlayerServingHandler(bool isPlayerOne, GameObject* player);
    // Starts as null, so a caller must be ready for a null result.
    Transform* playerTransform() const { return _playerTransform; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Transform* _ballTransform = nullptr;
    Rigidbody2D* _ballRigidBody2d = nullptr;
    Transform* _playerTransform = nullptr;
    Camera* _camera = nullptr;
    Transform* _transform = nullptr;
    float _currentLerpTime = 0;
    Vector2 _velocity;
    float _sizeVelocity = 0;
};
