#pragma once
#include "camera/GameCameraZoom.h"
#include "engine/core/Event.h"

// The game camera: frames the rally between a close view of the player (t = 0) and a wide view of the
// field (t = 1), t following the ball along the field; also the boss level's widening and zoom-in.
class CameraZoomV2 : public GameCameraZoom {
    SMASHWALL_COMPONENT(CameraZoomV2)
  public:
    static inline Event<> OnZoomInDone;
    static void FireOnZoomInDoneEvent();

    void ZoomOutAndFollowBall();
    void CancelZoom();
    void ChangeMinSize(GameObject* ball);

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Place(float t);
};
