/*
 * Turns short sound recipes into 16-bit samples and keeps the resulting clips by name. The
 * SoundRecipe calls append segments at a moving time cursor, and Create fixes the sample count
 * from the recipe's length without rendering. The first data() call mixes the segments through
 * Render, converts the sum to integers and empties the recipe; later calls return the stored
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {
// std::less<> lets Find look up a string_view without building a string. The map owns the clips
// through unique_ptr, so the raw pointers handed out stay valid as it grows.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
uint64_t g_nextId = 1;

// With attack 0.1, decay 0.1 and sustain 0.5, the level at 0.15 is 1 - 0.5 * 0.5 = 0.75. The
// release multiplies whatever level is reached, so a segment too short for its attack still fades
// to the end.
float EnvelopeAt(const Envelope& e, float t, float length) {
    float level;
    if (t < e.attack)
        level = e.attack > 0 ? t / e.attack : 1;
    else if (t < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * ((t - e.attack) / std::max(e.decay, 1e-6f));
    else
        level = e.sustain;
    float untilEnd = length - t;
    if (e.release > 0 && untilEnd < e.release) level *= std::max(untilEnd, 0.0f) / e.release;
    return level;
}

void Render(const SoundRecipe::Segment& s, std::vector<float>& out) {
    const float sr = float(AudioClip::Frequency);
    size_t first = size_t(std::lround(s.start * sr));
    size_t count = size_t(std::lround(s.seconds * sr));
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    double phase = 0;
    // Seeding from the start sample makes a segment render the same noise each time, while
    // segments starting elsewhere get a different sequence.
    uint32_t noise = 0x9e3779b9u ^ uint32_t(first * 2654435761u);
    float low = 0;
    // The floor of 1 keeps the division in the glide below defined.
    float f0 = std::max(s.frequency, 1.0f);
    float f1 = s.endFrequency > 0 ? s.endFrequency : f0;
    for (size_t i = 0; i < count; ++i) {
        float t = float(i) / sr;
        float k = s.seconds > 0 ? t / s.seconds : 0;
        // Going from 200 to 800, the halfway point is 200 * 4^0.5 = 400, one octave from either
        // end.
        float f = f0 * std::pow(f1 / f0, k); // glides sound even in pitch
        // Phase is summed step by step, so a changing frequency bends the wave without jumps.
        phase += double(f) / sr;
        phase -= std::floor(phase);
        float p = float(phase);
        float v = 0;
        switch (s.wave) {
        case Wave::Sine:
            v = std::sin(2 * Mathf::PI * p);
            break;
        case Wave::Square:
            v = p < 0.5f ? 0.6f : -0.6f; // squares are loud: keep them level with the others
            break;
        case Wave::Triangle:
            v = p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
            break;
        case Wave::Saw:
            v = 0.7f * (2 * p - 1);
            break;
        case Wave::Noise: {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            float white = float(noise) / 2147483648.0f - 1.0f;
            // One-pole low-pass: darkness 0 passes the white noise unchanged, higher values follow
            // it more slowly. The 0.98 cap keeps the filter moving, since at 1 it would stay at
            // zero.
            low += (1 - Mathf::Clamp(s.darkness, 0.0f, 0.98f)) * (white - low);
            v = low;
            break;
        }
        }
        // Added, not assigned, so overlapping segments mix.
        out[first + i] += v * s.volume * EnvelopeAt(s.envelope, t, s.seconds);
    }
}
} // namespace

SoundRecipe& SoundRecipe::Tone(float frequency, float seconds, float volume, Wave wave, float endFrequency,
                               Envelope envelope) {
    _segments.push_back(
        {_cursor, std::max(seconds, 0.0f), frequency, endFrequency, volume, wave, envelope, 0});
    _cursor += std::max(seconds, 0.0f);
    return *this;
}

SoundRecipe& SoundRecipe::Noise(float seconds, float volume, Envelope envelope, float darkness) {
    _segments.push_back({_cursor, std::max(seconds, 0.0f), 1, 0, volume, Wave::Noise, envelope, darkness});
    _cursor += std::max(seconds, 0.0f);
    return *this;
}

SoundRecipe& SoundRecipe::Rest(float seconds) {
    _cursor += std::max(seconds, 0.0f);
    return *this;
}

// Moving the cursor back lets later segments sound together with earlier ones.
SoundRecipe& SoundRecipe::At(float seconds) {
    _cursor = std::max(seconds, 0.0f);
    return *this;
}

SoundRecipe& SoundRecipe::Notes(std::string_view notes, float noteSeconds, float volume, Wave wave,
                                Envelope envelope) {
    size_t i = 0;
    while (i < notes.size()) {
        while (i < notes.size() && notes[i] == ' ')
            ++i;
        size_t j = notes.find(' ', i);
        if (j == std::string_view::npos) j = notes.size();
        std::string_view token = notes.substr(i, j - i);
        i = j;
        if (token.empty()) continue;
        float f = NoteFrequency(token);
        // A token that is not a note becomes a rest of equal length: in "C4 - E4" at 0.25 seconds,
        // E4 starts at 0.5.
        if (f > 0)
            Tone(f, noteSeconds, volume, wave, 0, envelope);
        else
            Rest(noteSeconds);
    }
    return *this;
}

float SoundRecipe::length() const {
    // Starting from the cursor counts a trailing rest; the loop covers a segment that outlasts it
    // after At moved back.
    float end = _cursor;
    for (auto& s : _segments)
        end = std::max(end, s.start + s.seconds);
    return end;
}

float SoundRecipe::NoteFrequency(std::string_view name) {
    if (name.size() < 2) return 0;
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semi = semis[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= name.size()) return 0;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        octave = octave * 10 + (name[i] - '0');
    }
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz. Accidentals may cross the octave: Cb4 is 59, the
    // same as B3.
    int midi = 12 * (octave + 1) + semi;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)), _count(_samples.size()), _id(g_nextId++) {}

AudioClip::AudioClip(std::string name, std::vector<SoundRecipe::Segment> recipe, size_t count)
    : _name(std::move(name)), _recipe(std::move(recipe)), _count(count), _id(g_nextId++) {}

const std::vector<int16_t>& AudioClip::data() const {
    if (_samples.size() == _count) return _samples;
    // Render may lengthen the mix by rounding: a start and a length of 10.6 samples each round to
    // 11, 22 in all, while the total of 21.2 rounds to 21. Only _count samples are kept.
    std::vector<float> mix(_count, 0.0f);
    for (auto& s : _recipe)
        Render(s, mix);
    _samples.resize(_count);
    for (size_t i = 0; i < _count; ++i)
        _samples[i] = int16_t(std::lround(Mathf::Clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
    _recipe = {};
    return _samples;
}

const AudioClip* AudioClip::Create(const std::string& name, const SoundRecipe& recipe) {
    auto& reg = Registry();
    // The first recipe under a name wins; a later one is ignored.
    if (auto it = reg.find(name); it != reg.end()) return it->second.get();
    size_t count = size_t(std::lround(recipe.length() * Frequency));
    auto clip = std::make_unique<AudioClip>(name, recipe.segments(), count);
    const AudioClip* raw = clip.get();
    reg.emplace(name, std::move(clip));
    return raw;
}

const AudioClip* AudioClip::Find(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}
