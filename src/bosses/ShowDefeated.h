#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

class Animator;

// A beaten mark: plays "dead" on its object's animation when its boss (or impossible mode) is beaten.
class ShowDefeated : public Behaviour {
    SMASHWALL_COMPONENT(ShowDefeated)
  public:
    static constexpr float Delay = 0;

    ::Boss Boss = ::Boss::ZigZag;
    bool IsImpossibleMode = false;
    bool IsTest = false;

    bool isDefeated() const { return _isDefeated; }

    void Start() override;

  private:
    Coroutine ShowAfterDelay();

    bool _isDefeated = false;
    Animator* _animator = nullptr;
};
