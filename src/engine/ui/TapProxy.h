#pragma once
#include "engine/ui/Selectable.h"

class GameObject;

// Stands on a canvas for a button that is not a UI control (one drawn in the world that reacts to touches),
// so that the keyboard's and pads' focus can land on it: pressing it with the focus taps its middle through
// the input, as a finger would. A finger on it does nothing more than a finger on the button does. It can
// take the focus only while `target` is active.
class TapProxy : public Selectable {
    SMASHWALL_COMPONENT(TapProxy)
  public:
    // The finger of its taps, one that no person's input uses.
    static constexpr int FingerId = 30;

    GameObject* target = nullptr;

    void OnSubmit() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;
};
