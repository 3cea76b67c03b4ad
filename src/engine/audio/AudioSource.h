#pragma once
#include "engine/core/Behaviour.h"

class AudioClip;

// Plays a clip. Playing time runs in real time (not slowed by the time scale), so isPlaying is the
// same with or without a sound device. A source that is disabled or deactivated stops.
class AudioSource : public Behaviour {
    SMASHWALL_COMPONENT(AudioSource)
  public:
    AudioSource() = default;
    // A copy (Instantiate) takes the settings, not the playing state.
    AudioSource(const AudioSource& o)
        : Behaviour(o), clip(o.clip), volume(o.volume), loop(o.loop), mute(o.mute),
          playOnAwake(o.playOnAwake) {}

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false; // plays when it becomes active

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    float time() const; // seconds into the clip
    // Plays a clip over whatever plays; does not change isPlaying.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    // What the device should hear now: volume x master volume, 0 when muted or paused.
    float effectiveVolume() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    bool _playing = false;
    bool _paused = false;
    double _startedAt = 0; // real time of the clip's start (moved on by pauses)
    double _pausedAt = 0;
    int _channel = -1; // the device's channel while playing, -1 without one
    float _sentVolume = -1;
};
