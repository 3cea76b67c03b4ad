#pragma once
#include "engine/core/Behaviour.h"

class Camera;

// What the two game cameras share: the framing fields, the close-to-wide mapping's zoom-out after the serve,
// the boss level's widening and the zoom-in back to the close view. t = 0 is the close view of the player,
// t = 1 the wide view of the field.
class GameCameraZoom : public Behaviour {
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

    void SetBall(GameObject* ball);
    virtual void ZoomIn();
    void IncreaseMaxSizeToShowBoss();

    // Run-time state, for tests and tools.
    bool followBall() const { return _followBall; }
    bool zoomOut() const { return _zoomOut; }
    bool zoomIn() const { return _zoomIn; }
    float currMinSize() const { return _currMinSize; }
    float startMinSize() const { return _startMinSize; }
    float ballPosXMaxLerp() const { return _ballPosXMaxLerp; }
    float lastT() const { return _lastT; }

    void Awake() override;
    void Start() override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    // The ball x that maps to the close framing.
    static constexpr float BallPosXMinLerp = -5;

    float ZoomOutStep(float ballX);
    float ZoomInStep();

    Transform* _ballTransform = nullptr;
    Camera* _camera = nullptr;
    bool _followBall = false;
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
