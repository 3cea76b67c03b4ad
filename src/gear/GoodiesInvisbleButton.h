#pragma once
#include "engine/core/Behaviour.h"

class GoodiesButton;

// The invisible control over the machine's big button: presses it once and goes away.
class GoodiesInvisbleButton : public Behaviour {
    SMASHWALL_COMPONENT(GoodiesInvisbleButton)
  public:
    ::GoodiesButton* GoodiesButton = nullptr;

    void OnClick();

    void RemapReferences(const CloneMap& map) override;

  private:
    bool _clicked = false; // the object stays until the end of the frame
};
