#include "gear/PlayerSelector.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] {
    PlayerSelector::OnPlayerSelected.Clear();
    PlayerSelector::ForgetWarnings();
});
} // namespace

void PlayerSelector::ForgetWarnings() { _warnedName.clear(); }

void PlayerSelector::Select(PlayerAvatar selectedAvatar) {
    SettingsStore::SetString(SelectedAvatarNameKey, EnumName(selectedAvatar));
    SettingsStore::Save();
    OnPlayerSelected.Raise(selectedAvatar);
}

PlayerAvatar PlayerSelector::GetSelectedAvatarFromDb() {
    std::string name = SettingsStore::GetString(SelectedAvatarNameKey);
    if (name.empty()) return PlayerAvatar::PlayerOne;
    if (auto avatar = ParseEnum<PlayerAvatar>(name)) return *avatar;
    // Only Select writes the key, so this is a damaged store: play with the first avatar.
    // A damaged store is read many times per scene; one warning says it.
    if (name != _warnedName) Log::Warning("Unknown selected avatar: " + name);
    _warnedName = name;
    return PlayerAvatar::PlayerOne;
}

bool PlayerSelector::IsSelected(PlayerAvatar avatar) { return GetSelectedAvatarFromDb() == avatar; }

void PlayerSelector::Awake() {
    if (!SetPlayerInEditor) return;
    Log::Warning("SetPlayerInEditor == true!");
    Select(TestingPlayer);
}
