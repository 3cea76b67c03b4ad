/*
 * Keeps the mute choice in the settings store and derives the listener's volume from it, 0 or 1,
 * at the start and after a toggle.
 */
#include "app/SoundToggleButton.h"

#include "engine/audio/AudioListener.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Toggle.h"

float SoundToggleButton::GetVolume() { return SettingsStore::GetInt(IsMuteKey) == 1 ? 0.0f : 1.0f; }

void SoundToggleButton::Start() {
    AudioListener::volume = GetVolume();
    // Without notification, so that showing the stored state does not run the toggle's change
    // listeners.
    if (auto* toggle = GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(AudioListener::volume > 0);
}

void SoundToggleButton::ToggleSounds(bool isOn) {
    SettingsStore::SetInt(IsMuteKey, isOn ? 0 : 1);
    SettingsStore::Save();
    AudioListener::volume = GetVolume();
}
