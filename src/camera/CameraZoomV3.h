#pragma once
#include "engine/core/Behaviour.h"

class Camera;

// A variant of the game camera that, once the ball has hit the wall, follows the wall instead of the
// ball until the next serve. Placement is linear instead of smoothed.
class CameraZoomV3 : public Behaviour {
    SMASHWALL_COMPONENT(CameraZoomV3)
  public:
    float MinSizeAfterHittingWall = 0;
    float MaxSize = 0;
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
    GameObject* BallObj = nullptr;
    float ZoomInTime = 1;
    float BossIntroMaxSizeIncrease = 0;
    Transform* Wall = nullptr;

    void HandleServe();
    void HandleBallHitBat(int whackComboCouter, Transform* ball);
    void HandleBallHitWall(GameObject* ball);
    void SetBall(GameObject* ball);
    void ZoomIn();
    void IncreaseMaxSizeToShowBoss();

    bool followBall() const { return _followBall; }
    bool followWall() const { return _followWall; }
    bool zoomOut() const { return _zoomOut; }
    bool zoomIn() const { return _zoomIn; }
    float currMinSize() const { return _currMinSize; }
    float ballPosXMaxLerp() const { return _ballPosXMaxLerp; }
    float lastT() const { return _lastT; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    float ZoomOutStep(float ballX);
    float ZoomInStep();
    void Place(float t);

    Transform* _ballTransform = nullptr;
    Camera* _camera = nullptr;
    bool _followBall = false;
    bool _followWall = false;
    bool _zoomOut = false;
    bool _zoomIn = false;
    float _zoomOutT = 0;
    float _zoomInT = 0;
    float _currMinSize = 0;
    float _startMinSize = 0;
    float _origMaxSize = 0;
    float _origMaxY = 0;
    float _ballPosXMaxLerp = 19;
    float _lastT = 0;
};
