/*
 * Turns a run into lines of text that a replay can follow. Frames of equal length in a row are
 * only counted, and go out as one step line once the length changes, an input event or a note
 * arrives, or the recording ends. BeforeFrame and AfterFrame bracket each frame, and input heard
 * between the two is dropped.
 */
#include "main/ReplayRecorder.h"

#include "engine/input/Input.h"
#include "engine/system/Log.h"

#include <cerrno>
#include <cstring>

ReplayRecorder::~ReplayRecorder() { Finish(); }

bool ReplayRecorder::Open(const std::string& path, const Replay& header, std::string& error) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
        error = std::strerror(errno);
        return false;
    }
    _path = path;
    _frame = 0;
    _stepSeconds = 0;
    _stepCount = 0;
    _failed = false;
    _inFrame = false;
    Write(header.HeaderText());
    Input::SetObserver([this](const InputEvent& e) { Observe(e); });
    Log::Message("Recording the replay to " + path);
    return true;
}

void ReplayRecorder::Observe(const InputEvent& e) {
    if (_inFrame) return;
    Replay::Event r;
    r.frame = _frame;
    r.event = e;
    // The counted frames ran before this event, so their line must come first: after three equal
    // frames the file gets a step of 3, then the event with frame 3.
    FlushStep();
    Write(Replay::EventLine(r));
}

void ReplayRecorder::Note(Replay::Extra extra, int value) {
    if (!_file) return;
    Replay::Event r;
    r.frame = _frame;
    r.input = false;
    r.extra = extra;
    r.value = value;
    FlushStep();
    Write(Replay::EventLine(r));
}

void ReplayRecorder::BeforeFrame(float seconds) {
    if (!_file) return;
    if (_stepCount > 0 && seconds != _stepSeconds) FlushStep();
    _stepSeconds = seconds;
    ++_stepCount;
    ++_frame;
    _inFrame = true;
}

void ReplayRecorder::AfterFrame() { _inFrame = false; }

void ReplayRecorder::FlushStep() {
    if (_stepCount == 0) return;
    Write(Replay::StepLine(_stepSeconds, _stepCount));
    _stepCount = 0;
}

void ReplayRecorder::Write(const std::string& line) {
    if (!_file || _failed) return;
    if (std::fputs(line.c_str(), _file) < 0) {
        _failed = true;
        Log::Error("The replay " + _path + " could not be written: " + std::strerror(errno));
    }
}

void ReplayRecorder::Finish() {
    if (!_file) return;
    // The observer holds `this`, so it must be gone before the recorder is; the destructor comes
    // through here too.
    Input::SetObserver(nullptr);
    FlushStep();
    Write(Replay::EndLine(_frame));
    // Buffered text may fail to reach the disk only at the close, so its result counts as a write
    // error, reported unless one already was.
    if (std::fclose(_file) != 0 && !_failed)
        Log::Error("The replay " + _path + " could not be written: " + std::strerror(errno));
    else if (!_failed)
        Log::Message("Replay of " + std::to_string(_frame) + " frames written to " + _path);
    _file = nullptr;
}
