#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack-decay-sustain-release shape of one sound, in seconds and 0..1 sustain level.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
};

// A short synthesised sound: segments of waves laid on a time line and mixed. Tone, Noise, Rest and
// Notes append after what was added last; At moves the cursor (to layer sounds on each other).
class SoundRecipe {
  public:
    // A tone gliding from `frequency` to `endFrequency` (Hz; no glide when endFrequency <= 0).
    SoundRecipe& Tone(float frequency, float seconds, float volume = 0.5f, Wave wave = Wave::Sine,
                      float endFrequency = 0, Envelope envelope = {});
    // A burst of white noise, darkened by a simple low-pass filter (0: none, towards 1: darker).
    SoundRecipe& Noise(float seconds, float volume = 0.5f, Envelope envelope = {0.002f, 0.05f, 0.4f, 0.1f},
                       float darkness = 0);
    SoundRecipe& Rest(float seconds);
    SoundRecipe& At(float seconds);
    // A tune in note names with octaves ("C5 E5 G5 C6"), "-" for a rest, each note `noteSeconds` long.
    SoundRecipe& Notes(std::string_view notes, float noteSeconds, float volume = 0.4f,
                       Wave wave = Wave::Square, Envelope envelope = {0.005f, 0.04f, 0.6f, 0.04f});
    float length() const; // seconds

    struct Segment {
        float start;
        float seconds;
        float frequency;
        float endFrequency;
        float volume;
        Wave wave;
        Envelope envelope;
        float darkness;
    };
    const std::vector<Segment>& segments() const { return _segments; }
    // Frequency of a note name such as "A4" (440 Hz) or "C#5"; 0 when the name is not a note.
    static float NoteFrequency(std::string_view name);

  private:
    std::vector<Segment> _segments;
    float _cursor = 0;
};

// A synthesised sound: 16-bit mono samples at 44.1 kHz, made once and kept for the whole program,
// looked up by name. Sources hold `const AudioClip*`.
class AudioClip {
  public:
    static constexpr int Frequency = 44100;
    // A clip of the recipe, unless a clip of that name exists already: that one is returned.
    static const AudioClip* Create(const std::string& name, const SoundRecipe& recipe);
    static const AudioClip* Find(std::string_view name);

    const std::string& name() const { return _name; }
    float length() const { return float(_count) / Frequency; }
    int samples() const { return int(_count); }
    int frequency() const { return Frequency; }
    // The samples, synthesised at the first call (on the main thread): a run without a sound device never
    // pays for them.
    const std::vector<int16_t>& data() const;
    uint64_t id() const { return _id; }

    AudioClip(std::string name, std::vector<int16_t> samples);
    AudioClip(std::string name, std::vector<SoundRecipe::Segment> recipe, size_t count);

  private:
    std::string _name;
    mutable std::vector<SoundRecipe::Segment> _recipe; // until synthesised
    mutable std::vector<int16_t> _samples;
    size_t _count;
    uint64_t _id;
};
