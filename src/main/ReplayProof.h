#pragma once
#include "engine/core/EventSubscriptions.h"
#include "main/Replay.h"
#include "main/ReplayRecorder.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class World;

// The proof of one game: the game scene's start (a snapshot of the store as the scene finds it, a seed
// the game is reseeded with, the game clock's state) and every frame's step and input up to the game over,
// written in the replay format. A record report carries it, and `smashwall --verify-game` plays it again
// from that start to tell the score it reaches.
class ReplayProof {
  public:
    static constexpr const char* GameScene = "game_pell";
    static constexpr int VerifyFailed = 1; // the proof played but reached no game over
    static constexpr int OtherVersion = 3; // recorded by another version: this build cannot tell
    // Keys never put in a proof: the online service's own, its token above all.
    static bool Private(const std::string& key);

    ReplayProof() = default;
    ReplayProof(const ReplayProof&) = delete;
    ReplayProof& operator=(const ReplayProof&) = delete;
    ~ReplayProof();

    // Records every game from now on into `path` (a file of the data directory), and offers the proof of
    // the last game to the online games service.
    void Record(const std::string& path, const std::string& ads);
    // The game scene's start, as the recording and the check both make it: the seed and the clock.
    static void StartGame(const Replay& start);

    void BeforeFrame(float seconds) { _recorder.BeforeFrame(seconds); }
    void AfterFrame() { _recorder.AfterFrame(); }
    bool recording() const { return !_path.empty(); }

    // The proof of a game of this run that ended with `score`, if it is kept.
    std::optional<std::string> ProofOf(int64_t score) const;

    // Checks a proof's header for --verify-game: complete, of the game scene, of this version. 0, or the
    // exit code with the message in `error`.
    static int Check(const Replay& proof, std::string& error);
    // Fills the store now open from the proof's snapshot.
    static void SeedStore(const Replay& proof);
    // Listens for the first game over of the check.
    void Listen(const Replay& proof);
    std::optional<int> score() const { return _score; }

  private:
    void BeginGame();
    void EndGame(int score);

    std::string _path;
    std::string _ads;
    ReplayRecorder _recorder;
    EventSubscriptions _subs;
    static constexpr size_t KeptProofs = 4;
    std::optional<int> _score;          // the check's first game over
    std::map<int, std::string> _proofs; // by score: the best games of the run
};
