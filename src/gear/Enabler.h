#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

// Switches its objects on when it is created and off whenever it stops being active.
class Enabler : public Behaviour {
    SMASHWALL_COMPONENT(Enabler)
  public:
    std::vector<GameObject*> Objects;

    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
