#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

#include <string>

class Animator;
class Text;

// The name and mission line of an avatar's carousel entry; the title shows for the avatar in front.
class PlayerText : public Behaviour {
    SMASHWALL_COMPONENT(PlayerText)
  public:
    std::string PlayerName;
    std::string LockedText;
    std::string UnlockedText;
    bool ForceLockedText = false;

    PlayerAvatar _playerAvatar = PlayerAvatar::PlayerOne;
    Text* _title = nullptr;
    Text* _subTitle = nullptr;
    Animator* _animator = nullptr;
    bool _prevActive = false;

    std::string GetLockedText(PlayerAvatar avatar) const;
    static bool IsLocked(PlayerAvatar avatar);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void HandleSelection(PlayerAvatar avatar);
};
