#include "engine/ui/FocusFrame.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

void FocusFrame::EnsureShown() { static FocusFrame frame; }

void FocusFrame::DrawOverlay(OverlayPainter& p) {
    // Whatever holds the input (an ad) lies over the game's screen, and over its focus too.
    if (Input::captured()) return;
    EventSystem* es = EventSystem::current();
    if (!es || !es->focusShown()) return;
    RectTransform* rt = es->focused()->rectTransform();
    if (!rt) return;
    Rect r = rt->screenRect();
    // Thick enough to read on a phone-sized screen shrunk into a desktop window.
    float t = std::max(3.0f, float(std::min(p.width(), p.height())) / 120.0f);
    auto ring = [&](float out, float width, Color c) {
        Rect o(r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out);
        p.Fill({o.x, o.y, o.width, width}, c);
        p.Fill({o.x, o.yMax() - width, o.width, width}, c);
        p.Fill({o.x, o.y + width, width, o.height - 2 * width}, c);
        p.Fill({o.xMax() - width, o.y + width, width, o.height - 2 * width}, c);
    };
    ring(2 * t, t, Outer);
    ring(t, t, Inner);
}
