#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

class Animator;

namespace assets::scripts {

// The light behind a carousel entry: lit while its avatar is the selected one.
class ShowSelectedLight : public Behaviour {
    SMASHWALL_COMPONENT(ShowSelectedLight)
  public:
    PlayerAvatar _playerAvatar = PlayerAvatar::PlayerOne; // from the nearest avatar entry above
    Animator* _animator = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace assets::scripts
