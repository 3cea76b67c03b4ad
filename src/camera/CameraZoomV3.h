#pragma once
#include "camera/GameCameraZoom.h"

// A variant of the game camera that, once the ball has hit the wall, follows the wall instead of the
// ball until the next serve. Placement is linear instead of smoothed.
class CameraZoomV3 : public GameCameraZoom {
    SMASHWALL_COMPONENT(CameraZoomV3)
  public:
    Transform* Wall = nullptr;

    void HandleServe();
    void HandleBallHitBat(int whackComboCouter, Transform* ball);
    void HandleBallHitWall(GameObject* ball);
    void ZoomIn() override;

    bool followWall() const { return _followWall; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Place(float t);

    bool _followWall = false;
};
