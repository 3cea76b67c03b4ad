#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// On a boss object: its intro animation calls FireBossIntroDone at its end.
class BossIntro : public Behaviour {
    SMASHWALL_COMPONENT(BossIntro)
  public:
    using BossIntroDone = Event<>;
    static inline BossIntroDone OnBossIntroDone;

    BossIntro();
    void FireBossIntroDone();
};
