#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <array>

// A marker rectangle of a screen-overlay canvas that knows whether it lies wholly on the screen.
class ScreenSpaceOverlayVisibilityChecker : public Behaviour {
    SMASHWALL_COMPONENT(ScreenSpaceOverlayVisibilityChecker)
  public:
    bool IsVisible = false;

    bool IsVisibleInScreen() const;
    std::array<Vector3, 4> GetScreenPointCorners() const;
    bool VerifyScreenSpaceOverlayParentExists() const;

    void Start() override;
    void Update() override;

  private:
    bool _broken = false;
};
