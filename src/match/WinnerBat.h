#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class SpriteRenderer;

// The bat of the new-record screen; the bat selector dresses it as the chosen bat.
class WinnerBat : public Behaviour {
    SMASHWALL_COMPONENT(WinnerBat)
  public:
    using WinnerBatStartAction = Event<SpriteRenderer*>;
    static inline WinnerBatStartAction OnWinnerBatStart;

    void Start() override;
};
