/*
 * Feeds recorded input back in step with a frame counter. BeforeFrame hands the events that are
 * due to Deliver, which routes them to the fullscreen hook, the application state or Input, and
 * then takes the frame's length from run-length steps.
 */
#include "main/ReplayPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"

bool ReplayPlayer::BeforeFrame(World& world, float& seconds) {
    if (finished()) return false;
    while (_event < _replay.events.size() && _replay.events[_event].frame <= _frame)
        Deliver(world, _replay.events[_event++]);
    // The step counts must add up to at least _replay.frames, since finished() is the only bound
    // checked.
    const Replay::Step& step = _replay.steps[_step];
    seconds = step.seconds;
    // A step with count 3 serves three frames before the index moves on.
    if (++_stepUsed == step.count) {
        ++_step;
        _stepUsed = 0;
    }
    ++_frame;
    return true;
}

void ReplayPlayer::Deliver(World& world, const Replay::Event& e) {
    if (!e.input) {
        if (e.extra == Replay::Extra::Fullscreen && onFullscreen) onFullscreen(e.value != 0);
        return;
    }
    switch (e.event.kind) {
    case InputEventKind::Focus:
        if (Application::isFocused() != (e.event.id != 0)) {
            Application::SetFocused(e.event.id != 0);
            world.SendApplicationFocus(e.event.id != 0);
        }
        break;
    case InputEventKind::Pause:
        world.SendApplicationPause(e.event.id != 0);
        break;
    default:
        Input::Feed(e.event);
        break;
    }
}
