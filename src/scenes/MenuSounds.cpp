/*
 * Builds the menu tunes from note strings, each a melody with a second voice under it. A clip is
 * looked up by name first and synthesised only if none is found, so a name must match between Find
 * and Create and differ between tunes.
 */
#include "scenes/MenuSounds.h"

#include "engine/audio/AudioClip.h"

const AudioClip* MenuSounds::HomeMusic() {
    if (const AudioClip* c = AudioClip::Find("menu_home_music")) return c;
    SoundRecipe r;
    r.Notes("C4 E4 G4 E4 A4 G4 E4 D4 C4 E4 G4 C5 B4 G4 A4 -", 0.18f, 0.22f, Wave::Square);
    // At(0) starts the bass together with the melody; both have 16 entries, so they end together.
    r.At(0).Notes("C3 - G2 - A2 - E2 - F2 - C3 - G2 - G2 -", 0.18f, 0.25f, Wave::Triangle);
    return AudioClip::Create("menu_home_music", r);
}

const AudioClip* MenuSounds::Fanfare() {
    if (const AudioClip* c = AudioClip::Find("menu_fanfare")) return c;
    SoundRecipe r;
    r.Notes("G4 C5 E5 G5 - E5 G5", 0.12f, 0.3f, Wave::Square);
    r.At(0).Notes("C4 - G4 - C5 - C5", 0.12f, 0.2f, Wave::Triangle);
    return AudioClip::Create("menu_fanfare", r);
}

const AudioClip* MenuSounds::LogoChime() {
    if (const AudioClip* c = AudioClip::Find("menu_logo_chime")) return c;
    SoundRecipe r;
    r.Notes("E5 B5 E6", 0.09f, 0.25f, Wave::Triangle);
    r.At(0).Notes("E4 - B4", 0.09f, 0.15f, Wave::Sine);
    return AudioClip::Create("menu_logo_chime", r);
}
