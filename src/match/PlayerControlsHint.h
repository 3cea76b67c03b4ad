#pragma once
#include "engine/core/Behaviour.h"

// On a player's half of the screen at a match's start: how that player plays (tap here, or their key).
// It shows until the first serve of the match and not at later points. While it is in the scene the
// screen is split between the two players, so player two's key taps the upper half.
class PlayerControlsHint : public Behaviour {
    SMASHWALL_COMPONENT(PlayerControlsHint)
  public:
    static constexpr const char* PlayerOneText = "PLAYER 1: TAP HERE\nOR SPACE / LEFT SHIFT";
    static constexpr const char* PlayerTwoText = "PLAYER 2: TAP HERE\nOR RIGHT SHIFT";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
};
