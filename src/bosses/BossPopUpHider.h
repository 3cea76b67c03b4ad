#pragma once
#include "engine/core/Behaviour.h"

// Removes the boss pop-up when there is no fight to offer (the next boss is locked, or none is left), in
// a boss level, and when the goodies pop-up shows instead.
class BossPopUpHider : public Behaviour {
    SMASHWALL_COMPONENT(BossPopUpHider)
  public:
    GameObject* BossPopUp = nullptr;

    void HidePopUp();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
