#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A screen element that never takes a touch: touches on it reach what lies below.
class IgnoreInput : public Component {
    SMASHWALL_COMPONENT(IgnoreInput)
  public:
    // Every position counts as outside the element.
    bool IsRaycastLocationValid(Vector2 screenPoint) const;

    void Awake() override;
    void OnEnable() override;
};
