/*
 * Keeps a source's playing state as timestamps on the real-time clock; the device channel is an
 * optional extra, so timing holds when the device gives none. Enabling a source puts it in a
 * shared list and disabling it takes it out. AudioSystem walks that list to start waiting loops,
 * send volume changes and retire finished clips.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
std::vector<AudioSource*> g_sources;
StaticReset::Entry g_reset([] {
    g_sources.clear();
    AudioListener::volume = 1;
    AudioListener::pause = false;
});
double Now() { return Time::realtimeSinceStartupAsDouble(); }
} // namespace

const std::vector<AudioSource*>& AudioSystemSources() { return g_sources; }

void AudioSource::Awake() { gameObject()->world()->GetOrAddSystem<AudioSystem>(); }

void AudioSource::OnEnable() {
    // The search keeps a source from being listed twice.
    if (std::find(g_sources.begin(), g_sources.end(), this) == g_sources.end()) g_sources.push_back(this);
    if (playOnAwake && !_playing) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(g_sources, this);
}

void AudioSource::OnDestroy() {
    Stop();
    // Erasing an absent source does nothing, so this may follow OnDisable; no pointer to a dead
    // source stays listed.
    std::erase(g_sources, this);
}

float AudioSource::effectiveVolume() const {
    if (mute || AudioListener::pause) return 0;
    // Each factor is clamped before multiplying: volume 2 with master 0.5 gives 0.5, not 1.
    return Mathf::Clamp01(volume) * Mathf::Clamp01(AudioListener::volume);
}

void AudioSource::Play() {
    if (!clip) return;
    if (_channel >= 0 && AudioDevice::IsChannelPlaying(_channel, clip)) AudioDevice::Stop(_channel);
    _channel = -1;
    _playing = true;
    _paused = false;
    _startedAt = Now();
    _sentVolume = effectiveVolume();
    _channel = AudioDevice::Play(clip, loop, _sentVolume);
}

void AudioSource::Stop() {
    if (_channel >= 0 && clip && AudioDevice::IsChannelPlaying(_channel, clip)) AudioDevice::Stop(_channel);
    _channel = -1;
    _playing = false;
    _paused = false;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    _pausedAt = Now();
    if (_channel >= 0) AudioDevice::Pause(_channel, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // Moves the start by the length of the pause: started at 10, paused at 12, resumed at 15 gives
    // 13, so time() continues from 2.
    _startedAt += Now() - _pausedAt;
    if (_channel >= 0) AudioDevice::Pause(_channel, false);
}

bool AudioSource::isPlaying() const {
    if (!_playing || _paused || !clip) return false;
    return loop || Now() - _startedAt < clip->length();
}

float AudioSource::time() const {
    if (!_playing || !clip) return 0;
    double t = (_paused ? _pausedAt : Now()) - _startedAt;
    float len = clip->length();
    if (len <= 0) return 0;
    // Seven seconds into a 3-second clip this gives 1 when looping, otherwise 3.
    return loop ? float(std::fmod(t, double(len))) : float(std::min(t, double(len)));
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // The channel is not kept, so Stop, Pause and later volume changes do not reach this sound.
    AudioDevice::Play(oneShot, false, effectiveVolume() * Mathf::Clamp01(volumeScale));
}
