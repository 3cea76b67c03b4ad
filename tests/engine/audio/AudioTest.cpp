/*
 * Checks that recipes synthesise clips of the right length, pitch and loudness, and that sources
 * play them in step with the frames, 1/60 s each. A source is a component in the inherited world,
 * and Frames() moves its play position on, with or without a sound device. The last two tests open
 * the device on another thread, under an SDL driver chosen through the environment, and close it
 * before they end because its state is static.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace {
class AudioTest : public TestWorld {
  protected:
    AudioSource* MakeSource(const AudioClip* clip) {
        auto* s = world->CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
};

// Counts sign changes between neighbouring samples of [from, to). Zero counts as positive, so 5,
// 0, -5 gives one crossing, not two. The range must lie inside the clip, as the samples are read
// directly by index.
int ZeroCrossings(const AudioClip* c, int from, int to) {
    int n = 0;
    for (int i = from + 1; i < to; ++i)
        if ((c->data()[size_t(i - 1)] < 0) != (c->data()[size_t(i)] < 0)) ++n;
    return n;
}
} // namespace

TEST_F(AudioTest, RecipesSynthesiseTheirLengthAndPitch) {
    const AudioClip* tone = AudioClip::Create("at_tone", SoundRecipe().Tone(441, 0.5f, 0.5f));
    EXPECT_EQ(tone->samples(), AudioClip::Frequency / 2);
    EXPECT_NEAR(tone->length(), 0.5f, 1e-4f);
    // 441 Hz: two zero crossings per period, 44.1 periods in 0.1 s.
    EXPECT_NEAR(ZeroCrossings(tone, 4410, 8820), 88, 2);
    int peak = 0;
    for (int16_t v : tone->data())
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 0.45 * 32767); // the volume, at the envelope's peak
    EXPECT_LE(peak, 0.5 * 32767 + 1);

    // At(0) goes back to the start, so the 800 Hz tone lies over the first one. The length is
    // where the last sound ends, 0.1 + 0.1 + 0.2 = 0.4 s, not the 0.45 s sum of all parts.
    const AudioClip* seq = AudioClip::Create(
        "at_seq", SoundRecipe().Tone(200, 0.1f).Rest(0.1f).Noise(0.2f).At(0).Tone(800, 0.05f));
    EXPECT_NEAR(seq->length(), 0.4f, 1e-3f);
    int quiet = 0;
    // Stays 0.02 s clear of both ends of the rest, which runs from 0.1 to 0.2 s.
    for (int i = int(0.12 * 44100); i < int(0.18 * 44100); ++i)
        quiet += seq->data()[size_t(i)] == 0;
    EXPECT_EQ(quiet, int(0.18 * 44100) - int(0.12 * 44100)); // the rest is silent
    // A known name returns the clip already made and ignores the new recipe, so each test needs
    // clip names of its own.
    EXPECT_EQ(AudioClip::Create("at_seq", SoundRecipe().Tone(1, 5)), seq);
    EXPECT_EQ(AudioClip::Find("at_seq"), seq);
}

TEST_F(AudioTest, NoteNamesAndJingles) {
    EXPECT_FLOAT_EQ(SoundRecipe::NoteFrequency("A4"), 440);
    // Three semitones above A4: 440 * 2^(3/12) = 523.25 Hz.
    EXPECT_NEAR(SoundRecipe::NoteFrequency("C5"), 523.25f, 0.01f);
    EXPECT_NEAR(SoundRecipe::NoteFrequency("C#5"), 554.37f, 0.01f);
    EXPECT_NEAR(SoundRecipe::NoteFrequency("Bb3"), 233.08f, 0.01f);
    // An unknown letter or a missing octave gives 0.
    EXPECT_EQ(SoundRecipe::NoteFrequency("H4"), 0);
    EXPECT_EQ(SoundRecipe::NoteFrequency("C"), 0);
    SoundRecipe jingle;
    // The dash takes a step of time but adds no segment: four steps of 0.125 s make 0.5 s, and G5
    // starts after three of them.
    jingle.Notes("C5 E5 - G5", 0.125f);
    EXPECT_EQ(jingle.segments().size(), 3u);
    EXPECT_FLOAT_EQ(jingle.length(), 0.5f);
    EXPECT_FLOAT_EQ(jingle.segments()[2].start, 0.375f);
}

TEST_F(AudioTest, SourcePlaysForTheClipsLengthInRealTime) {
    EXPECT_FALSE(AudioDevice::isOpen()); // tests never open a sound device
    AudioSource* s = MakeSource(AudioClip::Create("at_half", SoundRecipe().Tone(300, 0.5f)));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Time::timeScale = 0; // paused game: sound keeps its own time
    Frames(20);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 20 / 60.0f, 1e-3f);
    // 32 frames are 0.53 s, past the end of the 0.5 s clip, so the source stops by itself.
    Frames(12);
    EXPECT_FALSE(s->isPlaying());
    Time::timeScale = 1;
    s->loop = true;
    s->Play();
    Frames(57);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 1e-3f); // 0.95 s into a 0.5 s loop
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseDisableAndMasterVolume) {
    AudioSource* s = MakeSource(AudioClip::Create("at_one", SoundRecipe().Tone(300, 1)));
    s->volume = 0.8f;
    s->Play();
    Frames(6);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A full second passes while paused, yet the position must stay at the 0.1 s reached in the
    // first six frames.
    Frames(60);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.8f);
    AudioListener::volume = 0;
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0);
    AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.4f);
    s->mute = true;
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenActivated) {
    GameObject* o = world->CreateObject("music");
    // Deactivated before the component is added: on an active object Awake and OnEnable would run
    // inside AddComponent, before clip and playOnAwake are set.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("at_loop", SoundRecipe().Notes("C4 E4 G4 C5", 0.25f));
    s->loop = true;
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

namespace {
// The device opened on its own thread, as a window run opens it; `driver` is SDL's audio driver.
void OpenInTheBackgroundWith(const char* driver) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string before = was ? was : "";
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioDevice::OpenInBackground();
    // The variable must keep the chosen driver until the other thread has finished opening, so the
    // old value comes back only after this wait.
    while (AudioDevice::isOpening())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (was)
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
} // namespace

TEST_F(AudioTest, MusicStartedBeforeTheDeviceOpenedInTheBackgroundPlaysOnceItIs) {
    AudioSource* music = MakeSource(AudioClip::Create("at_bg_music", SoundRecipe().Tone(220, 1)));
    music->loop = true;
    AudioSource* blip = MakeSource(AudioClip::Create("at_bg_blip", SoundRecipe().Tone(880, 1)));
    music->Play();
    blip->Play(); // a one-off sound is not worth starting late
    OpenInTheBackgroundWith("dummy");
    ASSERT_TRUE(AudioDevice::isOpen());
    // Opening starts no sound by itself; the sources get their channels in the next frame. With -1
    // SDL_mixer counts the playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 0);
    Frames(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(music->isPlaying());
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No sound"));
    Frames(1); // sources carry on silently
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, DeviceThatFailsToOpenInTheBackgroundWarnsOnceAndTheGamePlaysSilently) {
    OpenInTheBackgroundWith("no_such_driver");
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_EQ(log.Count("No sound"), 1);
    AudioSource* s = MakeSource(AudioClip::Create("at_bg_silent", SoundRecipe().Tone(300, 0.5f)));
    s->Play();
    Frames(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(AudioDevice::isOpen());
    // Closing a device that did not open must not log the warning again.
    AudioDevice::Close();
    EXPECT_EQ(log.Count("No sound"), 1);
}
