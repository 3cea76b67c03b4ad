#pragma once
#include "engine/core/Behaviour.h"

class MissionPopUpButton;
class Reviver;

// The revive pop-up's button: asks for the video once, however often it is pressed, and hides the pop-up.
class RevivePopUpButton : public Behaviour {
    SMASHWALL_COMPONENT(RevivePopUpButton)
  public:
    ::Reviver* Reviver = nullptr;
    ::MissionPopUpButton* MissionPopUpButton = nullptr; // the pop-up's hiding control

    void Click();
    bool didClick() const { return _didClick; }

    void Awake() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _didClick = false;
};
