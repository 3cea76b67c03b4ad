#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

class Animator;

// The lock of a carousel entry: pops when the ring stops on its avatar.
class LockPopper : public Behaviour {
    SMASHWALL_COMPONENT(LockPopper)
  public:
    PlayerAvatar _player = PlayerAvatar::PlayerOne; // from the nearest avatar entry above

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
