/*
 * Keeps the selected avatar in the settings store rather than in a field, so each query reads the
 * stored name again.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

#include <string>

// Stores and announces the selected avatar.
class PlayerSelector : public Behaviour {
    SMASHWALL_COMPONENT(PlayerSelector)
  public:
    using SelectedAction = Event<PlayerAvatar>;

    static constexpr const char* SelectedAvatarNameKey = "obfuscation_is_silly";
    static inline SelectedAction OnPlayerSelected;

    // Debug settings.
    PlayerAvatar TestingPlayer = PlayerAvatar::PlayerOne;
    // When set, Awake overwrites the stored selection with TestingPlayer.
    bool SetPlayerInEditor = false;

    // Saves before raising the event, so listeners that query the selection already get the new
    // avatar.
    static void Select(PlayerAvatar selectedAvatar);
    static PlayerAvatar GetSelectedAvatarFromDb();
    static bool IsSelected(PlayerAvatar avatar);
    PlayerAvatar GetSelectedAvatarIndex() const { return GetSelectedAvatarFromDb(); }
    static void ForgetWarnings();

    void Awake() override;

  private:
    static inline std::string _warnedName; // the unknown stored name already warned about
};
