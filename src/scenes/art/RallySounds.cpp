/*
 * Builds the rally's sound effects from synthesis recipes. Each function first looks its clip up
 * by name and returns it if found; otherwise it fills a SoundRecipe and creates the clip under
 * that name. The name must be the same in Find and Create, or the lookup would miss and the clip
 * would be built again on each call.
 */
#include "scenes/art/RallySounds.h"

#include "engine/audio/AudioClip.h"

namespace RallySounds {

const AudioClip* Bump() {
    if (auto* c = AudioClip::Find("rally_bump")) return c;
    SoundRecipe s;
    s.Tone(520, 0.07f, 0.5f, Wave::Triangle, 300, {0.001f, 0.03f, 0.3f, 0.03f});
    // At(0) puts the noise at the start of the clip, so it sounds together with the tone instead
    // of after it.
    s.At(0).Noise(0.03f, 0.25f, {0.001f, 0.01f, 0.2f, 0.02f}, 0.3f);
    return AudioClip::Create("rally_bump", s);
}

const AudioClip* Jump() {
    if (auto* c = AudioClip::Find("rally_jump")) return c;
    SoundRecipe s;
    s.Tone(300, 0.16f, 0.35f, Wave::Square, 720, {0.005f, 0.05f, 0.5f, 0.06f});
    return AudioClip::Create("rally_jump", s);
}

const AudioClip* Serve() {
    if (auto* c = AudioClip::Find("rally_serve")) return c;
    SoundRecipe s;
    s.Noise(0.12f, 0.3f, {0.01f, 0.05f, 0.3f, 0.05f}, 0.6f);
    s.At(0).Tone(440, 0.1f, 0.25f, Wave::Sine, 660);
    return AudioClip::Create("rally_serve", s);
}

const AudioClip* Miss() {
    if (auto* c = AudioClip::Find("rally_miss")) return c;
    SoundRecipe s;
    s.Notes("E4 C4 A3", 0.16f, 0.4f, Wave::Square);
    return AudioClip::Create("rally_miss", s);
}

const AudioClip* Boo() {
    if (auto* c = AudioClip::Find("rally_boo")) return c;
    SoundRecipe s;
    s.Tone(180, 0.9f, 0.3f, Wave::Saw, 120, {0.1f, 0.2f, 0.7f, 0.3f});
    // The second saw keeps the ratio of 6 to 5 with the first at both pitches: 180 to 150, then
    // 120 to 100.
    s.At(0).Tone(150, 0.9f, 0.25f, Wave::Saw, 100, {0.12f, 0.2f, 0.7f, 0.3f});
    s.At(0).Noise(0.9f, 0.15f, {0.1f, 0.2f, 0.6f, 0.3f}, 0.8f);
    return AudioClip::Create("rally_boo", s);
}

} // namespace RallySounds
