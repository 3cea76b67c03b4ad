/*
 * Copies the volume that SoundToggleButton reports to the global audio listener once, at start.
 */
#include "app/CheckSoundOnStart.h"

#include "app/SoundToggleButton.h"
#include "engine/audio/AudioListener.h"

void CheckSoundOnStart::Start() { AudioListener::volume = SoundToggleButton::GetVolume(); }
