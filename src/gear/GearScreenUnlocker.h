#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class GreyScaler;

// On the gear screen: shows each ball and bat entry greyed while it is locked and glowing while it is
// the selected one.
class GearScreenUnlocker : public Behaviour {
    SMASHWALL_COMPONENT(GearScreenUnlocker)
  public:
    // (greyScaler, glow, isLocked, isSelected)
    using ShowChangeAction = Event<GreyScaler*, GameObject*, bool, bool>;

    static void HandleShowChange(GreyScaler* greyScaler, GameObject* glow, bool isLocked, bool isSelected);

    void OnEnable() override;
    void OnDisable() override;
};
