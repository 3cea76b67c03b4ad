#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace {
std::vector<EventSystem*> g_systems;

// The graphics of each root canvas in drawing order, and the active controls in tree order, gathered
// again only when an object changed parents or a component came, went or was switched (the epochs
// they were gathered at): hit tests ask for them several times a frame.
struct Layer {
    Canvas* canvas;
    std::vector<Graphic*> graphics;
};
struct Gathered {
    std::vector<Layer> layers;
    size_t layerCount = 0; // layers past this are spares, kept for their capacity
    std::vector<Selectable*> selectables;
    unsigned long hierarchy = ~0ul, live = ~0ul;
};
Gathered g_gathered;

StaticReset::Entry g_reset([] {
    g_systems.clear();
    g_gathered.layerCount = 0;
    g_gathered.selectables.clear();
    g_gathered.hierarchy = g_gathered.live = ~0ul;
});

const std::vector<std::unique_ptr<Component>> NoComponents;

void CollectGraphics(GameObject* o, bool root, std::vector<Graphic*>& out) {
    if (!o->activeInHierarchy()) return;
    // Most objects hold neither (the look-ups are remembered per object; a type test per component is not).
    bool look = o->GetComponent<Graphic>() || (!root && o->GetComponent<Canvas>());
    for (auto& c : look ? o->components() : NoComponents) {
        if (!root)
            if (auto* nested = dynamic_cast<Canvas*>(c.get()); nested && !nested->enabled()) return;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    }
    for (GameObject* child : o->children())
        CollectGraphics(child, false, out);
}

bool BlocksRaycasts(const Graphic* g) {
    for (const GameObject* o = g->gameObject(); o; o = o->parent()) {
        if (!o->GetComponent<CanvasGroup>()) continue;
        bool stop = false;
        for (auto& c : o->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

// The control that handles a touch on an element: the first active one on it or above it.
Selectable* HandlerOf(const Graphic* g) {
    for (GameObject* o = g->gameObject(); o; o = o->parent()) {
        if (o->GetComponent<Selectable>()) // most hold none (remembered per object; a type test is not)
            for (auto& c : o->components())
                if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}
void CollectSelectables(GameObject* o, std::vector<Selectable*>& out) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) out.push_back(s);
    for (GameObject* child : o->children())
        CollectSelectables(child, out);
}

const Gathered& Gather() {
    Gathered& g = g_gathered;
    if (g.hierarchy == Transform::hierarchyEpoch() && g.live == Component::liveEpoch()) return g;
    g.layerCount = 0;
    g.selectables.clear();
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isRootCanvas()) continue;
        if (g.layerCount == g.layers.size()) g.layers.emplace_back();
        Layer& layer = g.layers[g.layerCount++];
        layer.canvas = c;
        layer.graphics.clear();
        CollectGraphics(c->gameObject(), true, layer.graphics);
        CollectSelectables(c->gameObject(), g.selectables);
    }
    g.hierarchy = Transform::hierarchyEpoch();
    g.live = Component::liveEpoch();
    return g;
}

Vector2 CenterOf(const Selectable* s) {
    const RectTransform* rt = s->rectTransform();
    return rt ? rt->screenRect().center() : Vector2{};
}

// Reading order: top row first, left to right within a row.
bool ReadsBefore(const Selectable* a, const Selectable* b) {
    Vector2 pa = CenterOf(a), pb = CenterOf(b);
    // Centres up to one pixel apart in height count as one row and sort by x. Heights of 500 and
    // 500.5 share a row; with 500 and 480, the one at 500 comes first.
    if (std::fabs(pa.y - pb.y) > 1) return pa.y > pb.y;
    return pa.x < pb.x;
}
} // namespace

// With several enabled, the one enabled earliest is current, and the next takes over when it is
// disabled.
EventSystem* EventSystem::current() { return g_systems.empty() ? nullptr : g_systems.front(); }

void EventSystem::Awake() { gameObject()->world()->GetOrAddSystem<UISystem>(); }

void EventSystem::OnEnable() {
    if (std::find(g_systems.begin(), g_systems.end(), this) == g_systems.end()) g_systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(g_systems, this);
    _focused = nullptr;
    _focusShown = false;
    Input::SetFocusShown(false);
    // Controls still held get their OnPointerUp, without a click. The list is moved out first, so
    // a handler that comes back to this object does not change the vector being walked.
    auto presses = std::move(_presses);
    _presses.clear();
    for (auto& p : presses)
        p.target->OnPointerUp();
}

void EventSystem::OnDestroy() { std::erase(g_systems, this); }

Graphic* EventSystem::RaycastAll(Vector2 screenPoint) {
    // Top-most first: overlay canvases above world-space ones, higher sorting orders above lower.
    // Lists kept between taps for their capacity (a tap's handling does not come back here).
    static std::vector<const Layer*> layers;
    const Gathered& gathered = Gather();
    layers.clear();
    for (size_t i = 0; i < gathered.layerCount; ++i)
        layers.push_back(&gathered.layers[i]);
    // Sorted on every call: the render mode and the sorting order are plain fields.
    auto before = [](const Layer* la, const Layer* lb) {
        const Canvas *a = la->canvas, *b = lb->canvas;
        bool wa = a->renderMode == RenderMode::WorldSpace, wb = b->renderMode == RenderMode::WorldSpace;
        if (wa != wb) return wb;
        return a->sortingOrder > b->sortingOrder;
    };
    // A stable insertion sort: a few canvases, and no buffer as std::stable_sort takes.
    for (size_t i = 1; i < layers.size(); ++i)
        for (size_t j = i; j > 0 && before(layers[j], layers[j - 1]); --j)
            std::swap(layers[j], layers[j - 1]);
    for (const Layer* layer : layers) {
        const std::vector<Graphic*>& graphics = layer->graphics;
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget || !g->isActiveAndEnabled() || !BlocksRaycasts(g)) continue;
            if (g->Raycast(screenPoint)) return g;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::touches())
        if ((fingerId < 0 || t.fingerId == fingerId) && RaycastAll(t.position)) return true;
    return false;
}

void EventSystem::Process() {
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
        case TouchPhase::Began: {
            // A finger, the mouse or a tap: the person is not steering a focus (unless the focus tapped).
            if (t.fingerId != TapProxy::FingerId) _focusShown = false;
            // Keeps at most one press per finger, even if the end of an earlier touch was not seen
            // here.
            std::erase_if(_presses, [&](const Press& p) { return p.fingerId == t.fingerId; });
            Graphic* g = RaycastAll(t.position);
            Selectable* s = g ? HandlerOf(g) : nullptr;
            // A control that is not interactable still absorbs the touch: no press is stored and
            // nothing under it is tried.
            if (s && s->IsInteractable()) {
                s->OnPointerDown();
                _presses.push_back({t.fingerId, s});
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = std::find_if(_presses.begin(), _presses.end(),
                                   [&](const Press& p) { return p.fingerId == t.fingerId; });
            if (it == _presses.end()) break;
            Selectable* s = it->target;
            // Removed before the handlers run, since they may change the list and invalidate the
            // iterator.
            _presses.erase(it);
            s->OnPointerUp();
            // Asked again after OnPointerUp, because the control may have been disabled since the
            // touch began or by that call.
            if (t.phase == TouchPhase::Canceled || !s->isActiveAndEnabled() || !s->IsInteractable()) break;
            // Compares controls, not elements: ending on a button's label still clicks the button,
            // while sliding from one button to another releases the first and clicks neither.
            Graphic* g = RaycastAll(t.position);
            if (g && HandlerOf(g) == s) s->OnPointerClick();
            break;
        }
        default:
            break;
        }
    }
    // Comes after the touches, so a finger that began in this frame has already hidden the focus
    // when the keys are read.
    Navigate();
}

// The control is only compared by address and gets no OnPointerUp. Clearing the pointer is enough
// to hide the focus, as focusShown() needs both the flag and a control.
void EventSystem::Forget(const Component* c) {
    std::erase_if(_presses, [c](const Press& p) { return static_cast<const Component*>(p.target) == c; });
    if (static_cast<const Component*>(_focused) == c) _focused = nullptr;
}

void EventSystem::CollectFocusable(std::vector<Selectable*>& out) {
    const std::vector<Selectable*>& all = Gather().selectables;
    out.assign(all.begin(), all.end());
    std::erase_if(out, [](Selectable* s) {
        if (!s->IsInteractable() || !s->rectTransform()) return true;
        Graphic* g = RaycastAll(CenterOf(s));
        return !g || HandlerOf(g) != s;
    });
    std::stable_sort(out.begin(), out.end(), ReadsBefore);
}

void EventSystem::SetFocus(Selectable* s) {
    _focused = s;
    _focusShown = s != nullptr;
    if (_focusShown) FocusFrame::EnsureShown();
}

void EventSystem::Navigate() {
    // Dropped before the keys are read, so a key in the same frame starts again from the first
    // control in reading order.
    if (_focused && (!_focused->isActiveAndEnabled() || !_focused->IsInteractable())) {
        _focused = nullptr;
        _focusShown = false;
    }
    bool right = Input::GetKeyDown(KeyCode::RightArrow), left = Input::GetKeyDown(KeyCode::LeftArrow);
    bool up = Input::GetKeyDown(KeyCode::UpArrow), down = Input::GetKeyDown(KeyCode::DownArrow);
    bool tab = Input::GetKeyDown(KeyCode::Tab);
    if (right || left || up || down || tab) {
        if (!focusShown()) {
            // The first key only shows where the focus is (the first control when there is none yet).
            CollectFocusable(_focusable);
            bool stillThere = std::find(_focusable.begin(), _focusable.end(), _focused) != _focusable.end();
            SetFocus(stillThere ? _focused : (_focusable.empty() ? nullptr : _focusable.front()));
        } else if (tab) {
            Step(1);
        } else {
            // Opposite keys cancel out, and a zero direction finds no candidate in Move. Up is
            // positive because screen y grows upwards.
            Move({float(right) - float(left), float(up) - float(down)});
        }
    } else if (Input::GetKeyDown(KeyCode::Return) && focusShown()) {
        // Not through something that came over it since (a pop-up, a menu).
        CollectFocusable(_focusable);
        if (std::find(_focusable.begin(), _focusable.end(), _focused) != _focusable.end())
            _focused->OnSubmit();
        else
            _focusShown = false;
    }
    // Passed on at each step, whichever branch ran, so Input also learns when a touch or a lost
    // control hid the focus.
    Input::SetFocusShown(focusShown());
}

// Needs a focused control, which the focusShown() check in Navigate ensures.
void EventSystem::Move(Vector2 direction) {
    CollectFocusable(_focusable);
    Vector2 from = CenterOf(_focused);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : _focusable) {
        if (s == _focused) continue;
        Vector2 d = CenterOf(s) - from;
        float along = d.x * direction.x + d.y * direction.y;
        // Leaves out controls behind the focus or level with it.
        if (along <= 1) continue;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight ahead wins over nearer ones off to the side.
        float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    // With nothing that way the focus stays put; it does not wrap round as Step does.
    if (best) SetFocus(best);
}

void EventSystem::Step(int by) {
    CollectFocusable(_focusable);
    if (_focusable.empty()) return;
    auto it = std::find(_focusable.begin(), _focusable.end(), _focused);
    int n = int(_focusable.size());
    // Wraps at the ends: from index 3 of 4, (3 + 1 + 4) % 4 is 0. Adding n keeps a step of -1 from
    // index 0 from going negative. A focus no longer in the list restarts at 0.
    int i = it == _focusable.end() ? 0 : (int(it - _focusable.begin()) + by + n) % n;
    SetFocus(_focusable[size_t(i)]);
}
