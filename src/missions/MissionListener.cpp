/*
 * Carries a mission from its announcement to its report. A mission announces itself in Start, and
 * then either completes or, at the miss, reports through DoneListening(false). After a completion
 * the report waits for the banner's DoneListening(true). Each announced mission must report
 * exactly once, because MissionEvents compares the two counts.
 */
#include "missions/MissionListener.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/PlayerSelector.h"
#include "rally/Ball.h"

namespace {
StaticReset::Entry g_reset([] {
    MissionListener::OnAddListener.Clear();
    MissionListener::OnMissionEvent.Clear();
    MissionListener::OnDoneListening.Clear();
});
}

bool MissionListener::IsLocked(::PlayerAvatar playerAvatar) {
    if (playerAvatar == ::PlayerAvatar::PlayerOne) return false;
    return SettingsStore::GetInt(ToString(playerAvatar)) == 0;
}

void MissionListener::UnlockPlayer(::PlayerAvatar playerAvatar) {
    std::string name = ToString(playerAvatar);
    SettingsStore::SetInt(name, 1);
    SettingsStore::SetInt(NewPlayerUnlockedKey, 1);
    SettingsStore::SetString(LastUnlockedPlayerKey, name);
    PlayerSelector::Select(playerAvatar);
    // Comes last, so that the unlock flag and both keys above are set by the time of saving.
    SettingsStore::Save();
}

void MissionListener::Awake() {
    // An avatar that is already unlocked needs no mission: it neither listens nor counts.
    if (!IsLocked(PlayerAvatar)) gameObject()->SetActive(false);
}

void MissionListener::OnEnable() {
    _subs.Add(Ball::OnMiss, [this] { MissHandler(); });
}

void MissionListener::Start() { OnAddListener.Raise(); }

void MissionListener::OnDisable() { _subs.Clear(); }

void MissionListener::MissHandler() {
    // Set before the subclass's handler runs, because DoneListening passes it on and the gate
    // opens only for reports that carry true. A mission whose banner is still up at the miss
    // reports later, with true as well.
    _isGameOver = true;
    BallMissHandler();
}

void MissionListener::CompleteMission() {
    // Keeps a condition that holds again from queueing a second banner.
    if (_isMissionCompleted) return;
    _isMissionCompleted = true;
    Log::Message("Unlocked " + ToString(PlayerAvatar));
    OnMissionEvent.Raise(this);
    UnlockPlayer(PlayerAvatar);
}

void MissionListener::DoneListening(bool fromBanner) {
    // A completed mission is done only once its banner has been shown.
    if (_isMissionCompleted && !fromBanner) return;
    Log::Message(ToString(PlayerAvatar) + " DoneListening");
    OnDoneListening.Raise(_isGameOver);
    // Deactivating leads to OnDisable, which drops the subscriptions, so the mission hears no
    // further events.
    gameObject()->SetActive(false);
}
