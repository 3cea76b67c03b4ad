#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class VisualPortal;

// Moves its visual portals to where the ball's flight line meets the portal surfaces and opens them.
class PortalShower : public Behaviour {
    SMASHWALL_COMPONENT(PortalShower)
  public:
    void ShowAt(float positionX);

    const std::vector<VisualPortal*>& children() const { return _children; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<VisualPortal*> _children;
};
