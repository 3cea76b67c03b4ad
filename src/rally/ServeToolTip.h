#pragma once
#include "engine/core/Behaviour.h"

class Animator;

// The animated "tap to serve / tap to jump" tip: plays "on_serve" at the serve and "on_jump" at a jump.
class ServeToolTip : public Behaviour {
    SMASHWALL_COMPONENT(ServeToolTip)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
