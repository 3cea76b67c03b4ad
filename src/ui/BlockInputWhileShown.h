#pragma once
#include "engine/core/Behaviour.h"

class InputHandler;

// On a pop-up over a screen of world buttons: while the pop-up shows, touches do not reach the buttons
// under it (a tap on its own button would otherwise press theirs too).
class BlockInputWhileShown : public Behaviour {
    SMASHWALL_COMPONENT(BlockInputWhileShown)
  public:
    ::InputHandler* InputHandler = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};
