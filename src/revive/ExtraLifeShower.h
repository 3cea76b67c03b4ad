#pragma once
#include "engine/core/Behaviour.h"

// Shows the extra-life message when the extra life is used.
class ExtraLifeShower : public Behaviour {
    SMASHWALL_COMPONENT(ExtraLifeShower)
  public:
    GameObject* ExtraLifeMsg = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
