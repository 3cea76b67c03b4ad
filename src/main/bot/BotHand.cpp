/*
 * Turns the wish to press a button into a timed, slightly scattered tap or a key press. Called
 * frame after frame, it finds the control's tap point, lets the reading time run out, then sends
 * the input and starts the rest. The name being read and its due time are shared by every way of
 * pressing, so one hand reads one thing at a time. Nothing here holds back a tap during the rest:
 * that is left to the caller.
 */
#include "main/bot/BotHand.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "main/bot/BotKeys.h"

namespace {
float Uniform(std::mt19937& r, float a, float b) {
    return float(std::uniform_real_distribution<double>(a, b)(r));
}
} // namespace

std::optional<Vector2> BotHand::TapPoint(const GameObject* control, bool onScreen) {
    if (!control) return std::nullopt;
    std::optional<Vector2> screen;
    if (auto* button = control->GetComponent<Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
        if (RectTransform* rect = button->rectTransform()) screen = rect->screenRect().center();
    } else if (auto* box = control->GetComponent<BoxCollider2D>()) {
        Camera* cam = Camera::main();
        if (!box->isActiveAndEnabled() || !cam) return std::nullopt;
        ColliderBounds b = ColliderBounds::Of(*box);
        Vector3 s = cam->WorldToScreenPoint(Vector3{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0});
        screen = Vector2{s.x, s.y};
    }
    if (!screen) return std::nullopt;
    // The far edges count as outside: on a screen 1080 wide, x = 1080 is off.
    if (onScreen &&
        (screen->x < 0 || screen->y < 0 || screen->x >= Screen::width() || screen->y >= Screen::height()))
        return std::nullopt;
    return screen;
}

bool BotHand::Read(std::string_view what, double now, double readFrom, double readTo) {
    // The due time is drawn once per name: first seen at 10.0 with a draw of 1.1, it is tapped
    // from 11.1 on. Another name in between starts the reading over.
    if (_reading != what) {
        _reading = what;
        _tapAt = now + std::uniform_real_distribution<double>(readFrom, readTo)(_random);
    }
    return now >= _tapAt;
}

void BotHand::Tapped(std::string_view what, double now) {
    ++_taps;
    _lastTapped = what;
    _restUntil = now + _pace.restSeconds; // then tap again if the screen is still there
    // With the name gone, the same button is read afresh before its next tap.
    _reading.clear();
}

Vector2 BotHand::Aim() {
    return {Uniform(_random, -_pace.jitterX, _pace.jitterX), Uniform(_random, -_pace.jitterY, _pace.jitterY)};
}

void BotHand::TapNow(std::string_view what, Vector2 at, double now) {
    Input::Tap(at + Aim());
    Tapped(what, now);
}

BotHand::Press BotHand::TapAt(std::string_view what, Vector2 at, double now, double readFrom, double readTo) {
    if (!Read(what, now, readFrom, readTo)) return Press::Reading;
    TapNow(what, at, now);
    return Press::Tapped;
}

BotHand::Press BotHand::TapControl(const char* name, const GameObject* control, double now, double readFrom,
                                   double readTo, BotKeys* keys) {
    std::optional<Vector2> at = TapPoint(control, !_pace.readsSlidingIn);
    if (!at) return Press::Unavailable;
    if (!Read(name, now, readFrom, readTo)) return Press::Reading;
    BotKeys::Result byKeys = keys ? keys->Press(control, now) : BotKeys::Result::CannotReach;
    // The name stays set while the keys travel, so the next frame passes the reading at once and
    // comes back to them.
    if (byKeys == BotKeys::Result::Steering) return Press::Reading;
    if (byKeys == BotKeys::Result::Pressed) {
        ++_keyPresses;
        Tapped(name, now);
    } else {
        TapNow(name, *at, now);
    }
    return Press::Tapped;
}

BotHand::Press BotHand::KeyControl(const char* name, const GameObject* control, KeyCode key, double now,
                                   double readFrom, double readTo) {
    std::optional<Vector2> at = TapPoint(control, !_pace.readsSlidingIn);
    if (!at) return Press::Unavailable;
    if (!Read(name, now, readFrom, readTo)) return Press::Reading;
    // A tap made here leaves the key count alone, which is how GameOverScreen tells the two apart.
    if (key == KeyCode::None || !BotKeys::Reachable(control)) {
        TapNow(name, *at, now);
        return Press::Tapped;
    }
    Aim(); // drawn all the same, so that a key does not shift the hand's later choices
    BotKeys::PressKey(key);
    ++_keyPresses;
    Tapped(name, now);
    return Press::Tapped;
}
