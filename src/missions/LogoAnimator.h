#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// Plays the logo's "level_up" animation for an avatar won by total score, "unlocked" for any other.
class LogoAnimator : public Behaviour {
    SMASHWALL_COMPONENT(LogoAnimator)
  public:
    static constexpr const char* LevelUpTrigger = "level_up";
    static constexpr const char* UnlockedTrigger = "unlocked";

    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleNewPlayerUnlocked(PlayerAvatar avatar);
};
