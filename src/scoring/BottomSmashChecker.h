#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class CloneMap;

// Tells an in-air hit from above (the ball below the character's feet: a bottom smash) from any other
// in-air hit.
class BottomSmashChecker : public Behaviour {
    SMASHWALL_COMPONENT(BottomSmashChecker)
  public:
    using SmashAction = Event<>;
    static inline SmashAction OnBottomSmash;
    static inline SmashAction OnNormalSmash;

    Transform* PlayerBottom = nullptr; // moves with the character, at its lowest point
    bool FireForTest = false;          // debug: every in-air hit is a bottom smash

    void CheckPosition(Transform* ball);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
