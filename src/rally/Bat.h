#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <vector>

class SpriteRenderer;

// On the bat: hands its four pictures (resting, three swing poses) to whoever dresses the chosen bat.
class Bat : public Behaviour {
    SMASHWALL_COMPONENT(Bat)
  public:
    using BatStartAction = Event<const std::vector<SpriteRenderer*>&>;

    SpriteRenderer* BatResting = nullptr;
    SpriteRenderer* BatWhack1 = nullptr;
    SpriteRenderer* BatWhack2 = nullptr;
    SpriteRenderer* BatWhack3 = nullptr;

    static inline BatStartAction OnBatStart;

    void Start() override;
    void RemapReferences(const CloneMap& map) override;
};
