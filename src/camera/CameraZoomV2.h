#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Camera;

// The game camera: frames the rally between a close view of the player (t = 0) and a wide view of the
// field (t = 1), t following the ball along the field; also the boss level's widening and zoom-in.
class CameraZoomV2 : public Behaviour {
    SMASHWALL_COMPONENT(CameraZoomV2)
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

    static inline Event<> OnZoomInDone;
    static void FireOnZoomInDoneEvent();

    void ZoomOutAndFollowBall();
    void CancelZoom();
    void ChangeMinSize(GameObject* ball);
    void SetBall(GameObject* ball);
    void ZoomIn();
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
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    float ZoomOutStep(float ballX);
    float ZoomInStep();
    void Place(float t);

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
