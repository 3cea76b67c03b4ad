/*
 * Keeps the list of enabled canvases and fits each root canvas to the screen. Awake makes sure of
 * a RectTransform and the UISystem before the first SyncRoot, which does nothing without a rect.
 * The root, rect and scaler come from a cache in links(), and a nested canvas takes its scale from
 * its root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace {
std::vector<Canvas*> g_canvases;
StaticReset::Entry g_reset([] { g_canvases.clear(); });
} // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return g_canvases; }

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    gameObject()->world()->GetOrAddSystem<UISystem>();
    SyncRoot();
}

void Canvas::OnEnable() {
    if (std::find(g_canvases.begin(), g_canvases.end(), this) == g_canvases.end()) g_canvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(g_canvases, this); }

const Canvas::Links& Canvas::links() const {
    // The cache holds only while both epochs equal those it was built under; otherwise all three
    // links are looked up again.
    if (_linkedHierarchy == Transform::hierarchyEpoch() && _linkedLive == Component::liveEpoch()) return _links;
    const Canvas* root = this;
    // Goes on to the top without stopping at the first canvas found, so the outermost one wins.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    _links.root = const_cast<Canvas*>(root);
    _links.rect = GetComponent<RectTransform>();
    _links.scaler = GetComponent<CanvasScaler>();
    _linkedHierarchy = Transform::hierarchyEpoch();
    _linkedLive = Component::liveEpoch();
    return _links;
}

RectTransform* Canvas::rectTransform() const { return links().rect; }

Canvas* Canvas::rootCanvas() const { return links().root; }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::scaleFactor() const {
    const Links& l = links();
    if (l.root != this) return l.root->scaleFactor();
    return RootScaleFactor(l);
}

float Canvas::RootScaleFactor(const Links& l) const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (!l.scaler || !l.scaler->enabled()) return 1;
    return l.scaler->ComputeScaleFactor(Screen::width(), Screen::height());
}

void Canvas::SyncRoot() const {
    if (renderMode == RenderMode::WorldSpace) return;
    const Links& l = links(); // once: every layout read up the tree comes here
    RectTransform* rt = l.rect;
    if (l.root != this || !rt) return;
    float s = RootScaleFactor(l);
    // Guards the divisions below.
    if (s <= 0) s = 1;
    float w = float(Screen::width()), h = float(Screen::height());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    // Size times scale gives the screen: at 1920x1080 with s = 2 the rect is 960x540, centred on
    // (960, 540).
    rt->sizeDelta = {w / s, h / s};
    Transform& t = rt->transform();
    Vector3 centre{w / 2, h / 2, 0};
    // Set only on a difference, so repeated syncs leave a fitting transform alone.
    if (t.position() != centre) t.SetPosition(centre);
    if (t.localScale() != Vector3{s, s, 1}) t.SetLocalScale({s, s, 1});
    if (t.localEulerAngles() != Vector3{}) t.SetLocalEulerAngles({});
}
