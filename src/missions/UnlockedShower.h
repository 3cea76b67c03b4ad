#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// Below an avatar's picture: shows its first child (the "new" decoration) when that avatar is announced
// as newly unlocked.
class UnlockedShower : public Behaviour {
    SMASHWALL_COMPONENT(UnlockedShower)
  public:
    // The avatar when it hangs below no avatar entry (the home screen's figures), set by the builder.
    void SetPlayerAvatar(PlayerAvatar avatar) { _playerAvatar = avatar; }
    PlayerAvatar playerAvatar() const { return _playerAvatar; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleNewPlayerUnlocked(PlayerAvatar avatar);
    PlayerAvatar _playerAvatar = PlayerAvatar::PlayerOne;
};
