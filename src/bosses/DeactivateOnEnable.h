#pragma once
#include "engine/core/Behaviour.h"

// Switches Target off as soon as this object is switched on (the boss level's removal of the normal wall).
class DeactivateOnEnable : public Behaviour {
    SMASHWALL_COMPONENT(DeactivateOnEnable)
  public:
    GameObject* Target = nullptr;

    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;
};
