#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// On the extra-life message: its animation calls Deactivate at its end.
class ExtraLifeAnimation : public Behaviour {
    SMASHWALL_COMPONENT(ExtraLifeAnimation)
  public:
    ExtraLifeAnimation();

    static inline Event<> OnExtraLifeAnimationFinished;

    void Deactivate();
};
