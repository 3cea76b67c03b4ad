/*
 * Turns finger, mouse and key events into a per-frame state that game code can poll. Events enter
 * through Queue, which appends them to one list and tells the observer at once; their effect shows
 * only when Input::Update works through the list, one step per frame. Getters for touches, keys
 * and the mouse call Sync first, so the first read in a frame runs that step and events queued
 * later wait for the next. Capture is applied on reading: the state underneath stays up to date
 * while the touch, key and mouse button getters, apart from the Raw ones, report nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>

namespace {
enum class EventKind { Down, Move, Up, Cancel, KeyDown, KeyUp };

// Fingers and keys share one id field, so finger 5 and key 5 differ only by `kind`. Cancel and key
// events carry a default position, which Update does not read.
struct RawEvent {
    EventKind kind;
    int finger; // or the key
    Vector2 position;
};

struct State {
    std::vector<Touch> touches;
    std::vector<RawEvent> queue;
    std::vector<RawEvent> deferred;
    // Entry i belongs to the finger in touches[i]. Code that adds or removes a touch must keep the
    // two in step, or deltas get computed against another finger.
    std::vector<Vector2> previous; // positions at the previous input step, parallel to touches
    std::vector<int> heldBackFingers, heldBackKeys; // scratch of Update, kept for its capacity
    std::array<bool, size_t(KeyCode::Count)> held{};
    std::array<bool, size_t(KeyCode::Count)> down{};
    std::array<bool, size_t(KeyCode::Count)> up{};
    Vector2 mouse;
    long frame = -1;
    double lastStep = 0;
    bool captured = false;
    bool focusShown = false;
    bool splitScreen = false;
    // Handed out by reference from touches() during capture, so it has to live as long as the
    // state does.
    const std::vector<Touch> none;
    std::function<void(const InputEvent&)> observer;
};
State g;

// Clear leaves the split screen setting alone, so a full reset has to drop it separately. The
// observer survives both.
StaticReset::Entry g_reset([] {
    Input::Clear();
    g.splitScreen = false;
});

// The finger a tapping key taps with, or -1 for a key that does not tap.
int TapFinger(KeyCode key) {
    switch (key) {
    case KeyCode::Space:
    case KeyCode::LeftShift:
        return Input::SpaceFingerId;
    case KeyCode::RightShift:
        return Input::PlayerTwoKeyFingerId;
    default:
        return -1;
    }
}

Vector2 TapPosition(int finger) {
    return finger == Input::PlayerTwoKeyFingerId ? Input::PlayerTwoKeyTapPosition()
                                                 : Input::SpaceTapPosition();
}

// Clear sets the stored frame to -1, so the first read after it steps again even if the frame
// number has not moved on.
void Sync() {
    if (g.frame != Time::frameCount()) Input::Update();
}

Touch* FindTouch(int finger) {
    for (auto& t : g.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

constexpr InputEventKind ObservedKind(EventKind kind) {
    switch (kind) {
    case EventKind::Down:
        return InputEventKind::FingerDown;
    case EventKind::Move:
        return InputEventKind::FingerMove;
    case EventKind::Up:
        return InputEventKind::FingerUp;
    case EventKind::Cancel:
        return InputEventKind::FingerCancel;
    case EventKind::KeyDown:
        return InputEventKind::KeyDown;
    case EventKind::KeyUp:
        return InputEventKind::KeyUp;
    }
    return InputEventKind::FingerDown;
}

// The first event brings an InputSystem into the current world; with no world the event is still
// queued. The observer hears events in order of arrival, before Update may hold some back for a
// later frame.
void Queue(EventKind kind, int finger, Vector2 position) {
    if (World* w = World::Current()) w->GetOrAddSystem<InputSystem>();
    g.queue.push_back({kind, finger, position});
    if (g.observer) g.observer({ObservedKind(kind), finger, position});
}

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
} // namespace

void Input::Update() {
    // A second step in the same frame would turn Began into Stationary and wipe the key edges
    // before every reader had seen them.
    if (g.frame == Time::frameCount()) return;
    g.frame = Time::frameCount();
    double now = Time::realtimeSinceStartupAsDouble();
    float dt = float(now - g.lastStep);
    g.lastStep = now;

    // Fingers that lifted in the previous frame are gone; the others stand still until an event says
    // otherwise.
    std::erase_if(g.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : g.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    // Taken after lifted fingers are erased and before events move the rest, so that indexes match
    // and each delta spans the whole step.
    g.previous.clear();
    for (auto& t : g.touches)
        g.previous.push_back(t.position);
    // Only the edges are cleared; `held` carries over until a KeyUp is processed.
    g.down.fill(false);
    g.up.fill(false);

    // A finger or key that would go down and up within one frame keeps its later events for the next.
    auto& heldBackFingers = g.heldBackFingers;
    auto& heldBackKeys = g.heldBackKeys;
    heldBackFingers.clear();
    heldBackKeys.clear();
    g.deferred.clear();
    for (const RawEvent& e : g.queue) {
        bool isKey = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        // Once one event of a finger or key is held back, its later ones must follow, or they
        // would overtake it. Other fingers and keys carry on in this frame.
        if (isKey ? Contains(heldBackKeys, e.finger) : Contains(heldBackFingers, e.finger)) {
            g.deferred.push_back(e);
            continue;
        }
        Touch* t = isKey ? nullptr : FindTouch(e.finger);
        switch (e.kind) {
        case EventKind::Down:
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                t->position = e.position; // a second down for a finger that is down: a move
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            } else if (t) {
                heldBackFingers.push_back(e.finger); // lifted this frame: lands again next frame
                g.deferred.push_back(e);
            } else {
                Touch n;
                n.fingerId = e.finger;
                n.position = e.position;
                n.phase = TouchPhase::Began;
                n.deltaTime = dt;
                g.touches.push_back(n);
                g.previous.push_back(e.position);
            }
            break;
        // A move in the landing frame updates the position but keeps Began, so that pollers do not
        // miss the landing. Moves of a finger that is not down are dropped.
        case EventKind::Move:
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                t->position = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case EventKind::Up:
        case EventKind::Cancel:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            // A landing must be visible for a frame before the lift. Two quick taps queued
            // together (down, up, down, up) take four steps: Began; Ended, with the second down
            // held back; Began again; Ended.
            if (t->phase == TouchPhase::Began) {
                heldBackFingers.push_back(e.finger);
                g.deferred.push_back(e);
                break;
            }
            // A cancel brings no position of its own, so the touch keeps its last one.
            if (e.kind == EventKind::Up) t->position = e.position;
            t->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        case EventKind::KeyDown:
            if (g.up[size_t(e.finger)]) { // released this frame: pressed again next frame
                heldBackKeys.push_back(e.finger);
                g.deferred.push_back(e);
            } else if (!g.held[size_t(e.finger)]) {
                // Reached only when the key was not held, so repeated KeyDown events for a held
                // key give no further `down` edge.
                g.held[size_t(e.finger)] = true;
                g.down[size_t(e.finger)] = true;
            }
            break;
        case EventKind::KeyUp:
            if (!g.held[size_t(e.finger)]) break;
            // As with fingers, the press gets a frame of its own: `down` now, `up` in the next
            // step.
            if (g.down[size_t(e.finger)]) {
                heldBackKeys.push_back(e.finger);
                g.deferred.push_back(e);
                break;
            }
            g.held[size_t(e.finger)] = false;
            g.up[size_t(e.finger)] = true;
            break;
        }
    }
    // The events held back become the front of the next queue, in their old order and ahead of
    // whatever arrives later. The swap also keeps the capacity of both vectors.
    std::swap(g.queue, g.deferred);
    g.deferred.clear();
    for (size_t i = 0; i < g.touches.size(); ++i) {
        Touch& t = g.touches[i];
        // Several moves in one step add up: from x 10 through 14 to 20 gives a delta of 10. A
        // finger that has just landed has no earlier position to measure from.
        if (t.phase != TouchPhase::Began) t.deltaPosition = t.position - g.previous[i];
    }
    // While the mouse finger exists its position replaces whatever SetMousePosition stored; after
    // it is gone the last value stays.
    if (const Touch* m = FindTouch(MouseFingerId)) g.mouse = m->position;
}

void Input::Clear() {
    g.captured = false;
    g.focusShown = false;
    g.touches.clear();
    g.queue.clear();
    g.deferred.clear();
    g.previous.clear();
    g.held.fill(false);
    g.down.fill(false);
    g.up.fill(false);
    g.mouse = {};
    g.frame = -1;
    g.lastStep = Time::realtimeSinceStartupAsDouble();
}

// Stays true after an Update that held events back: a Tap on a free finger needs two steps to
// empty the queue.
bool Input::HasPendingEvents() { return !g.queue.empty(); }

int Input::touchCount() {
    Sync();
    return g.captured ? 0 : int(g.touches.size());
}

Touch Input::GetTouch(int index) {
    Sync();
    if (g.captured || index < 0 || index >= int(g.touches.size())) return Touch{};
    return g.touches[size_t(index)];
}

// The reference is to the live list, which the next step changes; copy touches that must outlast
// the frame.
const std::vector<Touch>& Input::touches() {
    Sync();
    return g.captured ? g.none : g.touches;
}

void Input::SetCaptured(bool captured) { g.captured = captured; }
bool Input::captured() { return g.captured; }

// Ignores capture, so that whoever holds the capture can still see the fingers.
const std::vector<Touch>& Input::RawTouches() {
    Sync();
    return g.touches;
}

bool Input::RawKeyDown(KeyCode key) {
    Sync();
    return key > KeyCode::None && key < KeyCode::Count && g.down[size_t(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    Sync();
    return !g.captured && key > KeyCode::None && key < KeyCode::Count && g.down[size_t(key)];
}

bool Input::GetKey(KeyCode key) {
    Sync();
    return !g.captured && key > KeyCode::None && key < KeyCode::Count && g.held[size_t(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    Sync();
    return !g.captured && key > KeyCode::None && key < KeyCode::Count && g.up[size_t(key)];
}

// The mouse button is the touch with MouseFingerId, and only button 0 exists. Sync must run before
// FindTouch, since a step can move or erase the touch pointed to.
bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    const Touch* t = (Sync(), g.captured ? nullptr : FindTouch(MouseFingerId));
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const Touch* t = (Sync(), g.captured ? nullptr : FindTouch(MouseFingerId));
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    const Touch* t = (Sync(), g.captured ? nullptr : FindTouch(MouseFingerId));
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() {
    Sync();
    return {g.mouse.x, g.mouse.y, 0};
}

// Takes effect at once, without passing through the queue.
void Input::SetMousePosition(Vector2 position) {
    g.mouse = position;
    if (g.observer) g.observer({InputEventKind::MousePosition, 0, position});
}

void Input::SetObserver(std::function<void(const InputEvent&)> observer) { g.observer = std::move(observer); }

void Input::Report(const InputEvent& event) {
    if (g.observer) g.observer(event);
}

// Takes events in the form the observer receives them. Key events go straight to Queue and not
// through KeyDown, because the tap of a key such as Space was observed as finger events of its own
// and would otherwise happen twice. Key ids are range checked here, as Update uses them as array
// indexes.
void Input::Feed(const InputEvent& e) {
    auto key = [&] { return e.id > int(KeyCode::None) && e.id < int(KeyCode::Count); };
    switch (e.kind) {
    case InputEventKind::FingerDown:
        return Queue(EventKind::Down, e.id, e.position);
    case InputEventKind::FingerMove:
        return Queue(EventKind::Move, e.id, e.position);
    case InputEventKind::FingerUp:
        return Queue(EventKind::Up, e.id, e.position);
    case InputEventKind::FingerCancel:
        return Queue(EventKind::Cancel, e.id, {});
    case InputEventKind::KeyDown:
        if (key()) Queue(EventKind::KeyDown, e.id, {});
        return;
    case InputEventKind::KeyUp:
        if (key()) Queue(EventKind::KeyUp, e.id, {});
        return;
    case InputEventKind::MousePosition:
        return SetMousePosition(e.position);
    case InputEventKind::Focus:
    case InputEventKind::Pause:
        return; // not input: whoever drives the world tells it of focus and minimise
    }
}

void Input::SetFocusShown(bool shown) { g.focusShown = shown; }
bool Input::focusShown() { return g.focusShown; }

void Input::FingerDown(int fingerId, Vector2 position) { Queue(EventKind::Down, fingerId, position); }
void Input::FingerMove(int fingerId, Vector2 position) { Queue(EventKind::Move, fingerId, position); }
void Input::FingerUp(int fingerId, Vector2 position) { Queue(EventKind::Up, fingerId, position); }
void Input::FingerCancel(int fingerId) { Queue(EventKind::Cancel, fingerId, {}); }

void Input::Tap(Vector2 position, int fingerId) {
    FingerDown(fingerId, position);
    FingerUp(fingerId, position);
}

Vector2 Input::SpaceTapPosition() { return {Screen::width() / 2.0f, Screen::height() / 4.0f}; }

// On an 800 by 1000 screen this is (400, 750) when split, and otherwise (400, 250), the same spot
// as Space.
Vector2 Input::PlayerTwoKeyTapPosition() {
    return g.splitScreen ? Vector2{Screen::width() / 2.0f, Screen::height() * 0.75f} : SpaceTapPosition();
}

void Input::SetSplitScreen(bool split) { g.splitScreen = split; }
bool Input::splitScreen() { return g.splitScreen; }

// Keys outside the range are dropped before they can index the key arrays. A tapping key queues
// both a key event and a finger event, so it can be read either way.
void Input::KeyDown(KeyCode key) {
    if (key <= KeyCode::None || key >= KeyCode::Count) return;
    Queue(EventKind::KeyDown, int(key), {});
    if (int finger = TapFinger(key); finger >= 0) FingerDown(finger, TapPosition(finger));
}

void Input::KeyUp(KeyCode key) {
    if (key <= KeyCode::None || key >= KeyCode::Count) return;
    Queue(EventKind::KeyUp, int(key), {});
    if (int finger = TapFinger(key); finger >= 0) FingerUp(finger, TapPosition(finger));
}
