/*
 * Measures a scene as it would appear on screen and reports where its texts cannot be read.
 * Graphics are visited in drawing order and numbered; a text's lines are mapped to screen pixels,
 * and those under a later opaque image are dropped. What remains is compared with the screen's
 * edges, with the card behind each text and with the other texts. The order numbers tie the two
 * lists together, so both have to come from the same walk over an unchanged scene.
 */
#include "support/LayoutProbe.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// The root canvas decides, because a nested canvas is drawn the way its root is. An object without
// a canvas counts as screen space.
bool WorldCanvas(const GameObject* o) {
    const RectTransform* rt = o->GetComponent<RectTransform>();
    const Canvas* c = rt ? rt->canvas() : nullptr;
    c = c ? c->rootCanvas() : nullptr;
    return c && c->renderMode == RenderMode::WorldSpace;
}

// Points of other canvases are taken as screen pixels already. A world point also stays as it is
// when there is no main camera.
Vector3 ToScreen(Vector3 p, bool world) {
    if (world)
        if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(p);
    return p;
}

// A turned or projected rectangle has its corners in any order, so all four are searched for the
// upright box around them.
Rect Bounds(const Vector3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// A nested canvas that is switched off hides what is under it.
bool Drawn(const GameObject* o) {
    if (!o->activeInHierarchy()) return false;
    for (const GameObject* p = o; p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

// The material may change the colour's alpha, so a graphic can be invisible although its own
// colour is opaque.
float Alpha(const Graphic& g) {
    Color c = g.drawColor();
    if (g.material) c = g.material->Apply(c);
    return c.a;
}

std::string PathOf(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

// Where the renderer puts the lines of `t`, or false when it draws nothing. The line box is taller than
// the letters: half the descent below the last line is left out, which capitals never reach.
bool Block(const Text& t, Rect& out, bool& whole) {
    bool world = WorldCanvas(t.gameObject());
    const Transform::Matrix m = t.transform().WorldMatrix();
    Vector3 o = ToScreen(m.Apply({0, 0, 0}), world), up = ToScreen(m.Apply({0, 1, 0}), world);
    // The length on screen of one local unit upwards, in pixels per unit. The text is laid out at
    // this scale, since its line breaks and fit can depend on it.
    float scale = std::hypot(up.x - o.x, up.y - o.y);
    Rect r = t.DrawnRect(scale);
    whole = t.ShowsAllLinesAt(scale);
    if (r.width <= 0 || r.height <= 0) return false;
    // The font size limits the trim to one line's worth: at size 50 a block 120 high loses
    // min(14.4, 6) = 6, while a block only 40 high loses 4.8.
    float trim = std::min(r.height * 0.12f, float(t.fontSize) * 0.12f);
    Vector3 c[4] = {{r.xMin(), r.yMin() + trim, 0},
                    {r.xMin(), r.yMax(), 0},
                    {r.xMax(), r.yMax(), 0},
                    {r.xMax(), r.yMin() + trim, 0}};
    for (auto& v : c)
        v = ToScreen(m.Apply(v), world);
    out = Bounds(c);
    return out.width > 0 && out.height > 0;
}

bool CardOf(const GameObject* o, Rect& out) {
    // Starts at the parent and passes over images that are switched off or nearly transparent. The
    // nearest one left is the card even if the text lies outside it, which is how a text sticking
    // out is found.
    for (const GameObject* p = o->parent(); p; p = p->parent()) {
        const Image* img = p->GetComponent<Image>();
        if (!img || !img->enabled() || Alpha(*img) < 0.05f) continue;
        if (const RectTransform* rt = p->GetComponent<RectTransform>()) {
            out = rt->screenRect();
            return true;
        }
    }
    return false;
}

Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch count as apart and give an empty rectangle, so callers need
    // only look at its size.
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect::MinMax(x0, y0, x1, y1);
}

std::string Describe(const Rect& r) {
    auto n = [](float v) { return std::to_string(int(std::lround(v))); };
    return "[" + n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + "]";
}
} // namespace

namespace {
// The root canvases as the renderer draws them: world-space ones with the cameras, then the others by
// sorting order.
std::vector<Canvas*> RootsInDrawingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    // The stable sort leaves canvases with equal sorting order as they were listed, which keeps
    // the numbering the same from one walk to the next.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        bool aw = a->renderMode == RenderMode::WorldSpace, bw = b->renderMode == RenderMode::WorldSpace;
        if (aw != bw) return aw;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

// Visits every graphic in drawing order: an object's own before its children's.
template <class F> void Walk(GameObject* o, bool root, F&& visit) {
    if (!o->activeInHierarchy()) return;
    if (!root)
        if (const Canvas* nested = o->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(*g);
    for (GameObject* child : o->children())
        Walk(child, false, visit);
}

// One pixel of play on each side, so that rounding does not make a covered text look uncovered.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.xMin() >= outer.xMin() - 1 && inner.xMax() <= outer.xMax() + 1 && inner.yMin() >= outer.yMin() - 1 &&
           inner.yMax() <= outer.yMax() + 1;
}

// One image must cover the whole rectangle by itself; two that cover half each do not count. Both
// limits are exclusive, so only images drawn strictly between them matter.
bool Covered(const Rect& r, int after, int before, const std::vector<OpaqueImage>& images) {
    for (const OpaqueImage& img : images)
        if (img.order > after && img.order < before && Contains(img.rect, r)) return true;
    return false;
}
} // namespace

std::vector<OpaqueImage> LayoutProbe::OpaqueImages() {
    std::vector<OpaqueImage> out;
    int order = 0;
    for (Canvas* canvas : RootsInDrawingOrder())
        Walk(canvas->gameObject(), true, [&](Graphic& g) {
            // Counted before anything is filtered out, as in VisibleTexts, so that a number means
            // the same graphic in both.
            ++order;
            auto* img = dynamic_cast<Image*>(&g);
            if (!img || Alpha(*img) < 0.95f) return;
            if (RectTransform* rt = img->rectTransform()) out.push_back({rt->screenRect(), order});
        });
    return out;
}

std::vector<DrawnText> LayoutProbe::VisibleTexts() {
    std::vector<DrawnText> out;
    std::vector<OpaqueImage> images = OpaqueImages();
    int order = 0;
    for (Canvas* canvas : RootsInDrawingOrder())
        Walk(canvas->gameObject(), true, [&](Graphic& g) {
            ++order;
            auto* t = dynamic_cast<Text*>(&g);
            if (!t || Alpha(*t) < 0.05f) return;
            DrawnText d;
            d.text = t;
            d.order = order;
            if (!Block(*t, d.block, d.whole)) return;
            // The upper limit lies beyond any real order number, so every image drawn after the
            // text is considered.
            if (Covered(d.block, order, 1 << 30, images)) return; // under a card drawn over it
            d.path = PathOf(t->gameObject());
            d.hasCard = CardOf(t->gameObject(), d.card);
            out.push_back(std::move(d));
        });
    return out;
}

std::vector<std::pair<std::string, Rect>> LayoutProbe::Controls() {
    std::vector<std::pair<std::string, Rect>> out;
    std::vector<Selectable*> controls;
    for (Canvas* canvas : Canvas::allCanvases()) {
        // The search below a root reaches its nested canvases as well; asking those too would list
        // their controls twice.
        if (!canvas->isRootCanvas()) continue;
        controls.clear();
        canvas->gameObject()->GetComponentsInChildren(controls);
        for (Selectable* s : controls)
            if (s->enabled() && Drawn(s->gameObject()) && s->IsInteractable())
                if (RectTransform* rt = s->rectTransform())
                    out.emplace_back(PathOf(s->gameObject()), rt->screenRect());
    }
    return out;
}

std::vector<std::string> LayoutProbe::Faults(int w, int h) {
    std::vector<std::string> faults;
    std::vector<DrawnText> texts = VisibleTexts();
    std::vector<OpaqueImage> images = OpaqueImages();
    const Rect screen(0, 0, float(w), float(h));
    constexpr float Slack = 2; // pixels of rounding
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& a = texts[i];
        // A text wholly above or below the screen also gives width 0 here, because an empty
        // intersection has no size at all.
        Rect on = Intersection(a.block, screen);
        if (on.width <= 0) continue; // wholly off the screen: not seen (a list scrolled away)
        // A block 100 wide that starts at x = -5 shows 95, less than 98, and is a fault; one that
        // starts at -1 passes.
        if (on.width < a.block.width - Slack || on.height < a.block.height - Slack)
            faults.push_back(a.path + " \"" + a.text->text + "\" " + Describe(a.block) + " cut by the screen");
        if (!a.whole) faults.push_back(a.path + " \"" + a.text->text + "\" loses lines to its box");
        if (a.hasCard) {
            Rect in = Intersection(a.block, a.card);
            if (in.width < a.block.width - Slack || in.height < a.block.height - Slack)
                faults.push_back(a.path + " \"" + a.text->text + "\" " + Describe(a.block) + " sticks out of " +
                                 Describe(a.card));
        }
        // Starting after i takes each pair once. For the shadow test a block 40 high allows
        // offsets below 6 pixels in both directions.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& b = texts[j];
            // A drop shadow: the same words a few pixels off.
            if (a.text->text == b.text->text && std::abs(a.block.x - b.block.x) < a.block.height * 0.15f &&
                std::abs(a.block.y - b.block.y) < a.block.height * 0.15f)
                continue;
            Rect both = Intersection(a.block, b.block);
            // The texts must overlap by more than the slack both ways. An opaque image drawn
            // between them hides the lower text there, so the upper one can still be read.
            if (both.width > Slack && both.height > Slack &&
                !Covered(both, std::min(a.order, b.order), std::max(a.order, b.order), images))
                faults.push_back(a.path + " \"" + a.text->text + "\" " + Describe(a.block) + " over " + b.path +
                                 " \"" + b.text->text + "\" " + Describe(b.block));
        }
    }
    return faults;
}
