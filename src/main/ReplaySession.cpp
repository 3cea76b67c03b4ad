/*
 * Joins replay playing and recording to a run. Load turns a replay file into options and a player,
 * Begin opens a recorder with a header taken from the live state, and Attach connects one of them
 * to the loop's frame hooks. Attach must follow both, because it looks at what they have set up;
 * End closes the recording.
 */
#include "main/ReplaySession.h"

#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "main/CommandLine.h"
#include "main/DesktopWindow.h"
#include "main/RunLoop.h"

#include <ostream>

int ReplaySession::Load(Options& o, const std::vector<std::string>& scenes, std::ostream& err) {
    if (o.replay.empty()) return 0;
    std::string error;
    std::optional<Replay> replay = Replay::Read(o.replay, scenes, error);
    if (!replay) {
        err << "smashwall: the replay " << o.replay << " cannot be played: " << error << "\n";
        return CommandLine::BadArguments;
    }
    // These replace whatever the command line gave, so the run starts from the recorded
    // conditions. They are read before the replay is moved into the player below.
    o.seed = replay->seed;
    o.now = replay->now;
    o.utcOffsetMinutes = replay->utcOffsetMinutes;
    o.width = replay->width;
    o.height = replay->height;
    o.scene = replay->scene;
    o.ads = replay->ads;
    o.consent = replay->consent;
    _replayPath = o.replay;
    _player = std::make_unique<ReplayPlayer>(std::move(*replay));
    // The recorded F11 switches: the same stored choice as in the recorded run.
    _player->onFullscreen = [](bool on) { DesktopWindow::RememberFullscreen(on); };
    return 0;
}

int ReplaySession::Begin(const Options& o, const std::string& scene, std::ostream& err) {
    if (o.record.empty()) return 0;
    // The header holds whole seconds and one offset, so the recorded run keeps to those too.
    std::string now = DeviceClock::Now().ToIsoString().substr(0, 19);
    int offset = DeviceClock::UtcOffsetMinutes();
    // The first 19 characters, YYYY-MM-DDTHH:MM:SS, drop the fraction. Setting the clock to that
    // text starts this run at the same time as its replay.
    DeviceClock::Set(*DateTime::ParseIso(now, DateTimeKind::Local), offset);
    Replay header;
    // Seed and screen size come from the running systems, not from the options.
    header.seed = Random::seed();
    header.now = now;
    header.utcOffsetMinutes = offset;
    header.width = Screen::width();
    header.height = Screen::height();
    header.scene = scene;
    header.ads = o.ads;
    header.consent = o.consent;
    std::string error;
    if (!_recorder.Open(o.record, header, error)) {
        err << "smashwall: the replay " << o.record << " cannot be written: " << error << "\n";
        return 1;
    }
    return 0;
}

void ReplaySession::Attach(RunLoop& loop) {
    // A loaded player takes precedence over an open recorder.
    if (_player) {
        loop.frameStep = [this](World& world, float& seconds) {
            return _player->BeforeFrame(world, seconds);
        };
    } else if (_recorder.isOpen()) {
        loop.frameStep = [this](World&, float& seconds) {
            _recorder.BeforeFrame(seconds);
            return true;
        };
        // The hook already present is wrapped, not lost, and runs after the recorder has left the
        // frame. An afterFrame assigned after Attach would replace this wrapper, and the recorder
        // would then ignore all later input.
        loop.afterFrame = [this, then = loop.afterFrame](World& world, RunSummary& summary) {
            _recorder.AfterFrame();
            if (then) then(world, summary);
        };
    }
}

void ReplaySession::NoteFullscreen(bool fullscreen) { _recorder.Note(Replay::Extra::Fullscreen, fullscreen); }

void ReplaySession::End() {
    _recorder.Finish();
    // The warning needs every available frame to have been played; a run ended earlier by a limit
    // or by quitting gives none.
    if (_player && !_player->replay().complete && _player->finished())
        Log::Warning("The replay " + _replayPath + " was cut short: it played its " +
                     std::to_string(_player->framesPlayed()) + " frames and stops there");
}
