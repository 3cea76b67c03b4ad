#pragma once
#include "engine/core/Behaviour.h"

// Settings for an element and everything below it: alpha multiplies their colours; without
// blocksRaycasts touches pass through them; without interactable their controls ignore touches.
class CanvasGroup : public Behaviour {
    SMASHWALL_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};
