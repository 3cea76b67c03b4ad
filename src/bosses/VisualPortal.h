#pragma once
#include "engine/core/Behaviour.h"

class Animator;

// A portal that opens where the ball is about to be taken.
class VisualPortal : public Behaviour {
    SMASHWALL_COMPONENT(VisualPortal)
  public:
    void OpenPortal();

    void Start() override;

  private:
    Animator* _animator = nullptr;
};
