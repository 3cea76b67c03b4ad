#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class SpriteRenderer;

// A bat picture shown outside play: asks to be dressed as the selected bat on its first frame.
class FreeBat : public Behaviour {
    SMASHWALL_COMPONENT(FreeBat)
  public:
    using FreeBatStartAction = Event<SpriteRenderer*>;
    static inline FreeBatStartAction OnFreeBatStart;

    void Start() override;
};
