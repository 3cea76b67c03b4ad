/*
 * Ties one run to a replay file, to a recording or to a proof that is checked. Load turns a file
 * into options and a player, Begin opens a recording, and RecordProofs starts proofs when neither
 * of those is active. Attach then hooks the one that applies into the run loop, so it has to come
 * after them. End closes the recording, and for a proof's check removes the temporary directory
 * and prints the score.
 */
#include "main/ReplaySession.h"

#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "main/CommandLine.h"
#include "main/DesktopWindow.h"
#include "main/RunLoop.h"
#include "services/OnlineGamesService.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

int ReplaySession::Load(Options& o, const std::vector<std::string>& scenes, std::ostream& err) {
    if (!o.verifyGame.empty()) return LoadProof(o, scenes, err);
    if (o.replay.empty()) return 0;
    std::string error;
    std::optional<Replay> replay = Replay::Read(o.replay, scenes, error);
    if (!replay) {
        err << "smashwall: the replay " << o.replay << " cannot be played: " << error << "\n";
        return CommandLine::BadArguments;
    }
    Play(o, std::move(*replay));
    _replayPath = o.replay;
    return 0;
}

int ReplaySession::LoadProof(Options& o, const std::vector<std::string>& scenes, std::ostream& err) {
    std::string error;
    std::optional<Replay> proof = Replay::Read(o.verifyGame, scenes, error);
    int code = proof ? ReplayProof::Check(*proof, error) : CommandLine::BadArguments;
    if (code) {
        err << "smashwall: the proof " << o.verifyGame << " cannot be checked: " << error << "\n";
        return code;
    }
    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / "smashwall-proof-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself, so `dir` names the new directory from
    // here on.
    if (ec || !mkdtemp(dir.data())) {
        err << "smashwall: no temporary directory for the proof's check\n";
        return 1;
    }
    _verifyDir = dir;
    // The store is open here just long enough to take the proof's snapshot; the run gets the same
    // directory through `dataDir`.
    SettingsStore::Open(dir);
    ReplayProof::SeedStore(*proof);
    SettingsStore::Close();
    o.dataDir = dir;
    o.headless = true;
    // Listen needs the proof while it is whole: the next line moves it into the player.
    _proof.Listen(*proof);
    Play(o, std::move(*proof));
    _replayPath = o.verifyGame;
    return 0;
}

void ReplaySession::Play(Options& o, Replay replay) {
    o.seed = replay.seed;
    o.now = replay.now;
    o.utcOffsetMinutes = replay.utcOffsetMinutes;
    o.width = replay.width;
    o.height = replay.height;
    o.scene = replay.scene;
    o.ads = replay.ads;
    o.consent = replay.consent;
    _player = std::make_unique<ReplayPlayer>(std::move(replay));
    // The recorded F11 switches: the same stored choice as in the recorded run.
    _player->onFullscreen = [](bool on) { DesktopWindow::RememberFullscreen(on); };
}

int ReplaySession::Begin(const Options& o, const std::string& scene, std::ostream& err) {
    if (o.record.empty()) return 0;
    // The header holds whole seconds and one offset, so the recorded run keeps to those too.
    std::string now = DeviceClock::Now().ToIsoString().substr(0, 19);
    int offset = DeviceClock::UtcOffsetMinutes();
    // Nineteen characters end at the seconds, so 12:34:56.789 becomes 12:34:56. The clock is set
    // from that same text, so the run starts at the moment the header names.
    DeviceClock::Set(*DateTime::ParseIso(now, DateTimeKind::Local), offset);
    Replay header;
    header.seed = Random::seed();
    header.now = now;
    header.utcOffsetMinutes = offset;
    header.width = Screen::width();
    header.height = Screen::height();
    header.scene = scene;
    header.ads = o.ads;
    header.consent = o.consent;
    std::string error;
    // Open writes the header at once, so each of its fields has to be set before this call.
    if (!_recorder.Open(o.record, header, error)) {
        err << "smashwall: the replay " << o.record << " cannot be written: " << error << "\n";
        return 1;
    }
    return 0;
}

void ReplaySession::RecordProofs(const std::string& dataDir, const Options& o) {
    if (_player || _recorder.isOpen() || dataDir == SettingsStore::Memory ||
        OnlineGamesService::ServerUrl().empty())
        return;
    _proof.Record((std::filesystem::path(dataDir) / "last-game.proof").string(), o.ads);
}

namespace {
// Frames of the run go to `recorder` (a ReplayRecorder or a ReplayProof).
template <class Recorder> void Record(RunLoop& loop, Recorder& recorder) {
    loop.frameStep = [&recorder](World&, float& seconds) {
        recorder.BeforeFrame(seconds);
        return true;
    };
    // The hook already in place is kept and runs after the recorder has closed its frame, so input
    // it feeds counts as coming between frames and is recorded. A hook assigned to `afterFrame`
    // later would replace this one, and the recorder would stay inside its first frame and ignore
    // input.
    loop.afterFrame = [&recorder, then = loop.afterFrame](World& world, RunSummary& summary) {
        recorder.AfterFrame();
        if (then) then(world, summary);
    };
}
} // namespace

void ReplaySession::Attach(RunLoop& loop) {
    if (_player) {
        // The player may change the frame's length through `seconds`, and its false ends the run
        // before that frame.
        loop.frameStep = [this](World& world, float& seconds) {
            return _player->BeforeFrame(world, seconds);
        };
    } else if (_recorder.isOpen()) {
        Record(loop, _recorder);
    } else if (_proof.recording()) {
        Record(loop, _proof);
    }
}

// Harmless in a run that is not recorded, since Note returns when no file is open. The flag is
// stored as 1 or 0.
void ReplaySession::NoteFullscreen(bool fullscreen) { _recorder.Note(Replay::Extra::Fullscreen, fullscreen); }

int ReplaySession::End(std::ostream& out, std::ostream& err) {
    _recorder.Finish();
    // A directory name is set only by a proof's check, so it also marks the run as one.
    if (!_verifyDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_verifyDir, ec);
        _verifyDir.clear();
        if (!_proof.score()) {
            err << "smashwall: the proof " << _replayPath << " holds no game over\n";
            return ReplayProof::VerifyFailed;
        }
        out << *_proof.score() << std::endl;
        return 0;
    }
    // A replay without its end is reported only when its frames were all played, not when the run
    // stopped earlier for another reason.
    if (_player && !_player->replay().complete && _player->finished())
        Log::Warning("The replay " + _replayPath + " was cut short: it played its " +
                     std::to_string(_player->framesPlayed()) + " frames and stops there");
    return 0;
}
