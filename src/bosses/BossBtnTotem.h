#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// A totem on the boss button: only the one of the boss on offer (or of impossible mode) stays.
class BossBtnTotem : public Behaviour {
    SMASHWALL_COMPONENT(BossBtnTotem)
  public:
    ::Boss Boss = ::Boss::ZigZag;
    bool IsImpossible = false;

    // Whether this totem stays for the selection.
    bool Fits(::Boss boss, bool isImpossibleMode) const;
    void Apply(::Boss boss, bool isImpossibleMode);

    void OnEnable() override;
    void OnDisable() override;
};
