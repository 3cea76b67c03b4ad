#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

namespace assets::scripts {

// On the home screen: announces the avatar unlocked since the last visit, once, and clears the marker.
class PlayerUnlockedEvent : public Behaviour {
    SMASHWALL_COMPONENT(PlayerUnlockedEvent)
  public:
    using NewPlayerUnlocked = Event<PlayerAvatar>;
    static inline NewPlayerUnlocked OnNewPlayerUnlocked;

    // Debug settings.
    bool TestUnlock = false;
    PlayerAvatar PlayerToTest = PlayerAvatar::PlayerOne;

    static void ResetLastUnlockedPlayer();

    void Start() override;
};

} // namespace assets::scripts
