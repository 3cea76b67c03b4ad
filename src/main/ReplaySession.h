#pragma once
#include "main/Options.h"
#include "main/ReplayPlayer.h"
#include "main/ReplayProof.h"
#include "main/ReplayRecorder.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class RunLoop;

// --record and --replay for one run of the executable.
class ReplaySession {
  public:
    // Reads the --replay file, if any, and takes its seed, clock, screen, first scene and ads into the
    // options. 0, or the exit code with the message written to `err` when the file cannot be played;
    // nothing has been written anywhere then. A --verify-game proof plays the same way, in a fresh
    // temporary data directory that its snapshot fills.
    int Load(Options& options, const std::vector<std::string>& scenes, std::ostream& err);
    // After the seed and the device clock are set, before the store opens. A recording fixes the clock
    // to whole seconds and one zone (what its header can say) and writes the header. 0 or the exit code.
    int Begin(const Options& options, const std::string& scene, std::ostream& err);
    // With the store open: when the online games service is the one in use, every game is recorded as
    // the proof its record report carries.
    void RecordProofs(const std::string& dataDir, const Options& options);
    // Hooks the recording or the replay into the run loop.
    void Attach(RunLoop& loop);
    // Finishes the recording; warns when the replay stopped short of its end. A proof's check prints its
    // final score: 0, or the exit code.
    int End(std::ostream& out, std::ostream& err);

    bool replaying() const { return _player != nullptr; }
    bool recording() const { return _recorder.isOpen(); }
    ReplayPlayer* player() { return _player.get(); }
    // The person switched fullscreen (F11): part of the run, since the choice is stored.
    void NoteFullscreen(bool fullscreen);

  private:
    int LoadProof(Options& options, const std::vector<std::string>& scenes, std::ostream& err);
    void Play(Options& options, Replay replay);

    std::unique_ptr<ReplayPlayer> _player;
    ReplayRecorder _recorder;
    std::string _replayPath;
    ReplayProof _proof;
    std::string _verifyDir; // the check's temporary data directory
};
