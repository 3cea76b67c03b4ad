#pragma once
#include "engine/core/Behaviour.h"

class Animator;

// The consent switch of the settings panel: shows the stored answer and changes it.
class ConsentSwitch : public Behaviour {
    SMASHWALL_COMPONENT(ConsentSwitch)
  public:
    static constexpr const char* OnTrigger = "on";
    static constexpr const char* TapTrigger = "tap";

    Animator* _animator = nullptr; // scene data: the switch's look
    bool consent() const { return _consent; }

    void Tap();
    void OnEnable() override;

  private:
    bool _consent = false;
};
