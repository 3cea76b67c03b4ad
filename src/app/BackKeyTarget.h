#pragma once
#include "engine/core/Behaviour.h"

class Selectable;

// A pop-up or panel that the back key closes: while its object is active, the back key presses its
// `Control` (the close, OK or resume button) before anything else, as long as a finger could reach that
// control now. Of several open, the one opened last goes first.
class BackKeyTarget : public Behaviour {
    SMASHWALL_COMPONENT(BackKeyTarget)
  public:
    Selectable* Control = nullptr; // scene data

    // Presses the control of the topmost open target; false when none is open.
    static bool PressTopmost();
    // Presses `control` if a finger could reach it now (the focus's rule); false otherwise.
    static bool PressIfReachable(Selectable* control);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
