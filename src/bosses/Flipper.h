#pragma once
#include "engine/core/Behaviour.h"

class Transform;

// The flipper: every bounce off the boss turns the view upside down, or back up; its explosion sets the
// view upright again.
class Flipper : public Behaviour {
    SMASHWALL_COMPONENT(Flipper)
  public:
    Transform* CameraTransform = nullptr;

    void Flip();
    void Upright();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
