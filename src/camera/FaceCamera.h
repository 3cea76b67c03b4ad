#pragma once
#include "engine/core/Behaviour.h"

// Keeps its object unrotated in the world (a carousel entry stays facing the viewer while the ring turns).
class FaceCamera : public Behaviour {
    SMASHWALL_COMPONENT(FaceCamera)
  public:
    void LateUpdate() override;
};
