/*
 * Turns the stored name of the last unlocked avatar into one OnNewPlayerUnlocked event. The event
 * is raised in Start, so listeners have to subscribe earlier, as UnlockedShower does in OnEnable.
 */
#include "missions/PlayerUnlockedEvent.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "missions/MissionListener.h"

#include <string>

namespace assets::scripts {

namespace {
StaticReset::Entry g_reset([] { PlayerUnlockedEvent::OnNewPlayerUnlocked.Clear(); });
}

void PlayerUnlockedEvent::ResetLastUnlockedPlayer() {
    SettingsStore::SetString(MissionListener::LastUnlockedPlayerKey, "");
    SettingsStore::Save();
}

void PlayerUnlockedEvent::Start() {
    // The test event does not replace the real one: a stored unlock is still announced after it.
    if (TestUnlock) {
        Log::Warning("Manually Unlocking : " + ToString(PlayerToTest));
        OnNewPlayerUnlocked.Raise(PlayerToTest);
    }
    std::string name = SettingsStore::GetString(MissionListener::LastUnlockedPlayerKey);
    if (name.empty()) return;
    std::optional<PlayerAvatar> avatar = ParseEnum<PlayerAvatar>(name);
    // Reset before the parse result is checked, so an unknown name is not reported again at the
    // next start.
    ResetLastUnlockedPlayer();
    // Only an unlock writes the marker, so anything else comes from a damaged store: nothing to announce.
    if (!avatar) {
        Log::Warning("Unknown last unlocked avatar: " + name);
        return;
    }
    OnNewPlayerUnlocked.Raise(*avatar);
}

} // namespace assets::scripts
