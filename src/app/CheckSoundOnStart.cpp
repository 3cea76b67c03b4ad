#include "app/CheckSoundOnStart.h"

#include "app/SoundToggleButton.h"
#include "engine/audio/AudioListener.h"

// When created rather than on the first frame: a sound that starts playing as its scene is built starts
// at the stored volume already.
void CheckSoundOnStart::Awake() { AudioListener::volume = SoundToggleButton::GetVolume(); }
