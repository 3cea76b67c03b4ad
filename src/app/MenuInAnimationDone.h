#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Called by the end of a menu's entry animation.
class MenuInAnimationDone : public Behaviour {
    SMASHWALL_COMPONENT(MenuInAnimationDone)
  public:
    static inline Event<> OnDone;
    Event<> OnInstanceDone;

    MenuInAnimationDone();

    void FireEvent();
};
