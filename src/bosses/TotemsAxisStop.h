#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Boss.h"

class Animator;

// The totem column of the boss screen: its spin calls BossStop each time a totem passes the stop point
// (the totems stand in the order of the Boss values) and ForceStop at the end, where the impossible-mode
// totem stands; the column stops on the boss the screen is about.
class TotemsAxisStop : public Behaviour {
    SMASHWALL_COMPONENT(TotemsAxisStop)
  public:
    using AxisAnimationStopped = Event<>;
    static inline AxisAnimationStopped OnAxisAnimationStopped;

    TotemsAxisStop();

    void BossStop();
    void ForceStop();

    int count() const { return _count; }
    ::Boss boss() const { return _boss; }
    bool isImpossible() const { return _isImpossible; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    ::Boss _boss = ::Boss::ZigZag;
    bool _isImpossible = false;
    int _count = 0;
    Animator* _animator = nullptr;
};
