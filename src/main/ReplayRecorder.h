#pragma once
#include "main/Replay.h"

#include <cstdio>
#include <string>

// Writes a run's replay while it plays: the header at once, then each frame's length and every input
// event that comes from outside the game between frames (the window's, the bot's). What the game feeds
// itself during a frame (a focused button's tap) is left out: the replay's game feeds it again. Lines go
// out as the run goes, so a run that is killed leaves a replay that plays up to there.
class ReplayRecorder {
  public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    // Creates the file, writes `header` and starts listening to the input. False, with the reason,
    // when the file cannot be written.
    bool Open(const std::string& path, const Replay& header, std::string& error);
    bool isOpen() const { return _file != nullptr; }

    // The next frame is about to run for `seconds`; AfterFrame when it has.
    void BeforeFrame(float seconds);
    void AfterFrame();
    // Something other than input reached the game before the next frame (fullscreen switched).
    void Note(Replay::Extra extra, int value);
    // Writes the end line and closes the file; the input is no longer heard.
    void Finish();

    long frames() const { return _frame; }

  private:
    void Observe(const InputEvent& e);
    void FlushStep();
    void Write(const std::string& line);

    std::FILE* _file = nullptr;
    std::string _path;
    long _frame = 0; // the frame that the events heard now go to
    float _stepSeconds = 0;
    long _stepCount = 0;
    bool _failed = false;
    bool _inFrame = false;
};
