#pragma once

class AudioClip;

// The sound card, through SDL2_mixer. Opened by window runs only; headless runs and --mute never open
// it, and every source then plays silently (its timing unchanged).
class AudioDevice {
  public:
    // false, with a warning logged, when no device is available.
    static bool Open();
    // Opens the device on a thread of its own, so that the first frames need not wait for it (a
    // device may take a tenth of a second to open or to fail). Until it is open, sources play
    // silently; looping ones start when it opens. A failure is logged once, by the main thread.
    static void OpenInBackground();
    // Waits for an opening under way, then stops every channel and closes the mixer and SDL's audio.
    static void Close();
    static bool isOpen();
    // Whether an opening in the background has not finished yet.
    static bool isOpening();
    // Counts the times the device opened: sources waiting for it compare it with what they saw.
    static int openings();

    // Channel-level calls used by the audio sources; all do nothing while the device is closed.
    static int Play(const AudioClip* clip, bool loop, float volume); // channel, or -1
    static void Stop(int channel);
    static void Pause(int channel, bool paused);
    static void SetVolume(int channel, float volume);
    static bool IsChannelPlaying(int channel, const AudioClip* clip);
};
