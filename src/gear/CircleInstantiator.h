#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

// Builds the avatar ring: a copy of each entry template on a circle about the vertical axis, entry i at
// 360·i/n degrees, rebuilt when the radius changes.
class CircleInstantiator : public Behaviour {
    SMASHWALL_COMPONENT(CircleInstantiator)
  public:
    float RadiusSize = 5;
    std::vector<GameObject*> ObjectsToCreate;

    float _prevTemp = 0;
    std::vector<GameObject*> _created;

    void CreateObjects();

    void Start() override;
    void Update() override;
};
