#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Announces the boss pop-up when the goodies pop-up has decided not to show.
class BossPopUpWillShow : public Behaviour {
    SMASHWALL_COMPONENT(BossPopUpWillShow)
  public:
    using BossPopUpWillShowAction = Event<>;
    static inline BossPopUpWillShowAction OnBossPopUpWillShow;

    void OnEnable() override;
    void OnDisable() override;
};
