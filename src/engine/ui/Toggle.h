#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

class Graphic;

// An on/off control: a click flips it. Its `graphic` (a check mark) shows only while it is on.
class Toggle : public Selectable {
    SMASHWALL_COMPONENT(Toggle)
  public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick() override;
    void Awake() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _isOn = true;
};
