#pragma once
#include "engine/core/Behaviour.h"

// On a picture of the hand: shows the selected avatar's own hand (its template's "hand_new" part).
class HandSpriteReplacer : public Behaviour {
    SMASHWALL_COMPONENT(HandSpriteReplacer)
  public:
    static constexpr const char* HandPartName = "hand_new";

    void Start() override;
};
