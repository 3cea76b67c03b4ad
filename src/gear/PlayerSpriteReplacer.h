#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

#include <vector>

class Player;

// Dresses a character as an avatar by copying the sprites of the avatar's template, part by part.
class PlayerSpriteReplacer : public Behaviour {
    SMASHWALL_COMPONENT(PlayerSpriteReplacer)
  public:
    bool AutoReplace = false;
    std::vector<PlayerAvatar> TestPlayer; // debug

    void ReplaceSprites(PlayerAvatar selectedType);
    // The avatar's template object (the first loaded Player showing it), or nullptr after logging an error.
    static GameObject* GetSelectedPlayer(PlayerAvatar selectedType);

    void OnEnable() override;
    void Start() override;

  private:
    void AutoReplaceSprites();
    bool _didStart = false;
};
