#include "main/bot/BotKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TapProxy.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<Selectable*> g_focusable; // the last look at what the focus can reach, kept for its capacity
} // namespace

void BotKeys::PressKey(KeyCode key) {
    Input::KeyDown(key);
    Input::KeyUp(key); // lifted a frame later by the input module
}

Selectable* BotKeys::Reachable(const GameObject* control) {
    if (!EventSystem::current() || !control) return nullptr;
    EventSystem::CollectFocusable(g_focusable);
    auto it = std::find_if(g_focusable.begin(), g_focusable.end(), [&](Selectable* s) {
        if (s->gameObject() == control) return true;
        auto* proxy = dynamic_cast<TapProxy*>(s);
        return proxy && proxy->target == control;
    });
    return it == g_focusable.end() ? nullptr : *it;
}

void BotKeys::Reset() {
    _target = 0;
    _tabs = 0;
}

BotKeys::Result BotKeys::Press(const GameObject* control, double now) {
    // By serial, not address: a new control may take the address of one that is gone.
    const uint64_t serial = control ? control->serial() : 0;
    if (serial != _target) {
        Reset();
        _target = serial;
        _nextKeyAt = now;
    }
    EventSystem* es = EventSystem::current();
    Selectable* focusable = Reachable(control);
    if (!focusable || _tabs > int(g_focusable.size()) + 1) {
        Reset();
        return Result::CannotReach;
    }
    if (now < _nextKeyAt) return Result::Steering;
    _nextKeyAt = now + SecondsPerKey;
    if (es->focusShown() && es->focused() == focusable) {
        PressKey(KeyCode::Return);
        Reset();
        return Result::Pressed;
    }
    PressKey(KeyCode::Tab);
    ++_tabs;
    return Result::Steering;
}
