#pragma once
#include "engine/core/Behaviour.h"

// The camera of a scene's opening shot; it gives way at the serve.
class IntroCamera : public Behaviour {
    SMASHWALL_COMPONENT(IntroCamera)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
