#include "main/bot/BotKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TapProxy.h"

#include <algorithm>
#include <vector>

namespace {
void PressKey(KeyCode key) {
    Input::KeyDown(key);
    Input::KeyUp(key); // lifted a frame later by the input module
}
} // namespace

void BotKeys::Reset() {
    _target = nullptr;
    _tabs = 0;
}

BotKeys::Result BotKeys::Press(const GameObject* control, double now) {
    if (control != _target) {
        Reset();
        _target = control;
        _nextKeyAt = now;
    }
    EventSystem* es = EventSystem::current();
    if (!es || !control) return Result::CannotReach;
    static std::vector<Selectable*> focusable; // kept for its capacity
    EventSystem::CollectFocusable(focusable);
    auto it = std::find_if(focusable.begin(), focusable.end(), [&](Selectable* s) {
        if (s->gameObject() == control) return true;
        auto* proxy = dynamic_cast<TapProxy*>(s);
        return proxy && proxy->target == control;
    });
    if (it == focusable.end() || _tabs > int(focusable.size()) + 1) {
        Reset();
        return Result::CannotReach;
    }
    if (now < _nextKeyAt) return Result::Steering;
    _nextKeyAt = now + SecondsPerKey;
    if (es->focusShown() && es->focused() == *it) {
        PressKey(KeyCode::Return);
        Reset();
        return Result::Pressed;
    }
    PressKey(KeyCode::Tab);
    ++_tabs;
    return Result::Steering;
}
