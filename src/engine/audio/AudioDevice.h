#pragma once

class AudioClip;

// The sound card, through SDL2_mixer. Opened by window runs only; headless runs and --mute never open
// it, and every source then plays silently (its timing unchanged).
class AudioDevice {
  public:
    // false, with a warning logged, when no device is available.
    static bool Open();
    static void Close();
    static bool isOpen();

    // Channel-level calls used by the audio sources; all do nothing while the device is closed.
    static int Play(const AudioClip* clip, bool loop, float volume); // channel, or -1
    static void Stop(int channel);
    static void Pause(int channel, bool paused);
    static void SetVolume(int channel, float volume);
    static bool IsChannelPlaying(int channel, const AudioClip* clip);
};
