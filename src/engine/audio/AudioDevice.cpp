/*
 * Plays clips through SDL_mixer, opening the device either at once or on a background thread.
 * Pending takes in the thread's result, and until it has done so g_open stays false and the
 * playback calls do nothing. Clips are converted to mixer chunks on first play and cached by clip
 * id until Close. The globals other than the opener's handover are unguarded, so the calls belong
 * on one thread.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {
bool g_open = false;
int g_openings = 0;
std::unordered_map<uint64_t, Mix_Chunk*> g_chunks;

// The background opening: the thread writes `failure` and then `done`; the main thread reads them after
// seeing `done` and joins it.
struct Opener {
    std::thread thread;
    std::atomic<bool> done{false};
    std::string failure; // empty when the device opened
    ~Opener() {
        // Destroying a thread that is still joinable would end the program.
        if (thread.joinable()) thread.join();
    }
} g_opener;

// SDL's audio and the mixer; the failure's text, or empty.
std::string OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("No sound: ") + SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the subsystem is shut down, and on the thread that failed, since SDL keeps
        // its error text per thread.
        std::string why = std::string("No sound: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    Mix_AllocateChannels(32);
    return {};
}

// Takes in the result of a background opening once it is there. True while it is still under way.
bool Pending() {
    // Joining makes the thread unjoinable, so each result is taken in, and counted or logged, just
    // once. The acquire load pairs with the release store in the thread and makes `failure`
    // readable here.
    if (!g_opener.thread.joinable()) return false;
    if (!g_opener.done.load(std::memory_order_acquire)) return true;
    g_opener.thread.join();
    if (g_opener.failure.empty()) {
        g_open = true;
        ++g_openings;
    } else {
        Log::Warning(g_opener.failure);
    }
    return false;
}

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// The mixer converts a WAV to the device's format on loading, so clips are handed over as one.
Mix_Chunk* ChunkOf(const AudioClip* clip) {
    if (auto it = g_chunks.find(clip->id()); it != g_chunks.end()) return it->second;
    const auto& s = clip->data();
    uint32_t dataBytes = uint32_t(s.size() * 2);
    std::vector<uint8_t> wav;
    wav.reserve(44 + dataBytes);
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the file: 44 header bytes plus data, less 8.
    // One second of sound has 88200 data bytes, giving 88236.
    PutU32(wav, 36 + dataBytes);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(wav, 16);
    PutU16(wav, 1); // PCM
    PutU16(wav, 1); // mono
    PutU32(wav, AudioClip::Frequency);
    PutU32(wav, AudioClip::Frequency * 2);
    PutU16(wav, 2);
    PutU16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutU32(wav, dataBytes);
    for (int16_t v : s)
        PutU16(wav, uint16_t(v));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    // The 1 has the mixer close rw, even on failure. The chunk holds its own converted samples, so
    // wav may go out of scope.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Warning("Could not prepare sound " + clip->name() + ": " + Mix_GetError());
    // A failure is cached as null too, so the warning comes once and later plays give up early
    // until Close clears the cache.
    g_chunks[clip->id()] = chunk;
    return chunk;
}

int ToMixVolume(float v) { return int(std::lround(Mathf::Clamp01(v) * MIX_MAX_VOLUME)); }
} // namespace

bool AudioDevice::Open() {
    // Waits for a background opening, so two never run at once. If that one failed, the code below
    // tries again on this thread.
    while (Pending())
        std::this_thread::yield();
    if (g_open) return true;
    std::string failure = OpenMixer();
    if (!failure.empty()) {
        Log::Warning(failure);
        return false;
    }
    g_open = true;
    ++g_openings;
    return true;
}

void AudioDevice::OpenInBackground() {
    if (g_open || Pending()) return;
    g_opener.done.store(false, std::memory_order_relaxed);
    g_opener.failure.clear();
    g_opener.thread = std::thread([] {
        g_opener.failure = OpenMixer();
        SDL_TLSCleanup(); // SDL's error text for this thread, which is not one of SDL's own
        // Must come last: once `done` is seen, the main thread joins and reads `failure`.
        g_opener.done.store(true, std::memory_order_release);
    });
}

void AudioDevice::Close() {
    while (Pending())
        std::this_thread::yield();
    if (!g_open) return;
    // Playback stops before the chunks it reads are freed. They were converted for this opening's
    // format, so the next opening makes new ones.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : g_chunks)
        if (chunk) Mix_FreeChunk(chunk);
    g_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool AudioDevice::isOpen() {
    Pending();
    return g_open;
}

bool AudioDevice::isOpening() { return Pending(); }

int AudioDevice::openings() {
    Pending();
    return g_openings;
}

int AudioDevice::Play(const AudioClip* clip, bool loop, float volume) {
    if (!g_open || !clip) return -1;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The channel is known only once the mixer has picked it, so the volume follows the start.
    // When no channel is free, the result is -1.
    if (ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    return ch;
}

void AudioDevice::Stop(int channel) {
    if (g_open && channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::Pause(int channel, bool paused) {
    if (!g_open || channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (g_open && channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

bool AudioDevice::IsChannelPlaying(int channel, const AudioClip* clip) {
    if (!g_open || channel < 0 || !clip) return false;
    auto it = g_chunks.find(clip->id());
    // Channel numbers are reused, so the chunk is compared as well: a channel now playing another
    // clip gives false. A paused channel still counts as playing.
    return it != g_chunks.end() && Mix_Playing(channel) && Mix_GetChunk(channel) == it->second;
}
