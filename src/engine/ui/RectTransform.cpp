/*
 * Turns anchors, pivot, size and anchored position into rectangles and transform positions. World
 * and screen reads go through SyncRect, which climbs the parent links first and lays out each
 * element on the way back down, so transforms are current before corners are taken. rect() climbs
 * the same way without writing the elements' positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

void RectTransform::Awake() { Sync(); }

const RectTransform::Links& RectTransform::links() const {
    if (_linkedHierarchy == Transform::hierarchyEpoch() && _linkedLive == Component::liveEpoch()) return _links;
    const GameObject* o = gameObject();
    GameObject* p = o->parent();
    Canvas* top = nullptr;
    // The walk goes on past the first canvas, so the outermost one wins; nested canvases are laid
    // out like ordinary elements.
    for (const GameObject* a = o; a; a = a->parent())
        if (Canvas* c = a->GetComponent<Canvas>()) top = c;
    Canvas* own = o->GetComponent<Canvas>();
    _links.parent = p ? p->GetComponent<RectTransform>() : nullptr;
    _links.rootHere = own && own == top ? own : nullptr;
    _links.screenCanvas = top;
    _linkedHierarchy = Transform::hierarchyEpoch();
    _linkedLive = Component::liveEpoch();
    return _links;
}

RectTransform* RectTransform::parentRect() const { return links().parent; }

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(true); }

Rect RectTransform::rect() const {
    const Links& l = links();
    if (l.rootHere)
        l.rootHere->SyncRoot();
    else if (l.parent)
        return RectIn(l.parent->rect());
    // Without a parent rectangle the anchors have nothing to span, so sizeDelta alone is the size.
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Rect RectTransform::RectIn(const Rect& pr) const {
    // In a parent 400 wide, anchors 0 to 1 with sizeDelta.x -20 give a width of 380; a pivot of
    // 0.5 then starts it at -190.
    Vector2 size =
        sizeDelta + Vector2{(anchorMax.x - anchorMin.x) * pr.width, (anchorMax.y - anchorMin.y) * pr.height};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const { SyncRect(); }

Rect RectTransform::SyncRect() const {
    const Links& l = links();
    if (l.rootHere)
        l.rootHere->SyncRoot();
    else if (l.parent)
        return LayOutIn(l.parent->SyncRect());
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Rect RectTransform::LayOutIn(const Rect& pr) const {
    auto* self = const_cast<RectTransform*>(this);
    Transform& t = self->transform();
    Vector3 lp = t.localPosition();
    // Someone moved the transform itself (an animation, game code): that is a move of the rectangle.
    if (_hasWritten && (lp.x != _written.x || lp.y != _written.y))
        self->anchoredPosition += Vector2{lp.x - _written.x, lp.y - _written.y};
    Vector2 aMin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vector2 aMax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    // Any outside move has to be folded into anchoredPosition before this, or the write below
    // would undo it. With pr.x -200, width 400, anchors 0.25 and 0.75 and pivot 0.5, the reference
    // point is 0.
    Vector2 pos = ref + anchoredPosition;
    if (lp.x != pos.x || lp.y != pos.y) t.SetLocalPosition({pos.x, pos.y, lp.z});
    // Remembered so that the next layout can tell its own write from a move made elsewhere.
    _written = pos;
    _hasWritten = true;
    return RectIn(pr);
}

namespace {
std::array<Vector3, 4> CornersOf(const Rect& r) {
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}
} // namespace

std::array<Vector3, 4> RectTransform::GetLocalCorners() const { return CornersOf(rect()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The layout has to run before the matrix is read, since it may move this transform and those
    // above.
    auto c = CornersOf(SyncRect());
    Transform::Matrix m = transform().WorldMatrix();
    for (auto& v : c)
        v = m.Apply(v);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    auto c = GetWorldCorners();
    std::copy(c.begin(), c.end(), out);
}

std::array<Vector3, 4> RectTransform::GetScreenCorners() const {
    auto c = GetWorldCorners();
    Canvas* root = links().screenCanvas;
    // Other render modes already have pixels as world units. Without a main camera the corners
    // stay in world units.
    if (root && root->renderMode == RenderMode::WorldSpace) {
        if (Camera* cam = Camera::main())
            for (auto& v : c)
                v = cam->WorldToScreenPoint(v);
    }
    return c;
}

Rect RectTransform::screenRect() const {
    auto c = GetScreenCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    auto c = GetScreenCorners();
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // An empty rectangle takes no hits, while points exactly on its bounds go on to the edge test.
    if (x1 - x0 <= 0 || y1 - y0 <= 0 || p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) return false;
    // Inside the (possibly rotated) quad: on the same side of all four edges.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The small tolerance counts points on an edge as inside. Accepting either sign lets
        // mirrored quads, whose corners run the other way round, work too.
        if (cross > 1e-4f) pos = true;
        if (cross < -1e-4f) neg = true;
    }
    return !(pos && neg);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    Sync();
}

void RectTransform::AnchorAt(Vector2 point) {
    // With equal anchors sizeDelta becomes the whole size; anchoredPosition is kept, as an offset
    // from the new point.
    anchorMin = anchorMax = pivot = point;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    // With anchoredPosition.x 10, sizeDelta.x 100 and pivot 0.5 this gives -40, and offsetMax
    // gives 60.
    return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}
