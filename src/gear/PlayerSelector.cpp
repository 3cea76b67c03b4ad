#include "gear/PlayerSelector.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/GearSelection.h"

namespace {
StaticReset::Entry g_reset([] {
    PlayerSelector::OnPlayerSelected.Clear();
    PlayerSelector::ForgetWarnings();
});
} // namespace

void PlayerSelector::ForgetWarnings() { _warnedName.clear(); }

void PlayerSelector::Select(PlayerAvatar selectedAvatar) {
    StoreSelection(SelectedAvatarNameKey, selectedAvatar);
    OnPlayerSelected.Raise(selectedAvatar);
}

PlayerAvatar PlayerSelector::GetSelectedAvatarFromDb() {
    // Only Select writes the key, so a name the game does not know is a damaged store: the first avatar.
    return ReadSelection<PlayerAvatar>(SelectedAvatarNameKey, "avatar", _warnedName);
}

bool PlayerSelector::IsSelected(PlayerAvatar avatar) { return GetSelectedAvatarFromDb() == avatar; }

void PlayerSelector::Awake() {
    if (!SetPlayerInEditor) return;
    Log::Warning("SetPlayerInEditor == true!");
    Select(TestingPlayer);
}
