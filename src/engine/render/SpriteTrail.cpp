/*
 * Records the leader's position in a ring buffer on each late update and places every ghost at an
 * older entry, scaled and faded by its rank. Recording goes on while frames are unseen, but
 * placement is put off with a flag until a seen frame, CatchUp or OnDisable.
 */
#include "engine/render/SpriteTrail.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"

#include <algorithm>

namespace {
std::vector<SpriteTrail*> g_trails; // enabled ones
StaticReset::Entry g_reset([] { g_trails.clear(); });
} // namespace

Vector3 SpriteTrail::Leader() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->transform.position() : transform().position();
}

void SpriteTrail::OnEnable() {
    // Start collapsed on the leader, so a trail shown anew does not draw a line from where it was hidden.
    size_t n = std::max<size_t>(1, Ghosts.size() * size_t(std::max(FramesPerGhost, 1)) + 1);
    // Three ghosts two frames apart need 3 * 2 + 1 = 7 entries: the current position and the six
    // before it.
    _history.assign(n, Leader());
    _head = 0;
    if (std::find(g_trails.begin(), g_trails.end(), this) == g_trails.end()) g_trails.push_back(this);
    LateUpdate();
}

void SpriteTrail::OnDisable() {
    // Once off the list, CatchUp no longer reaches this trail, so overdue ghosts are placed now.
    if (_ghostsBehind && !gameObject()->isDestroyed()) PlaceGhosts();
    std::erase(g_trails, this);
}

void SpriteTrail::LateUpdate() {
    if (_history.empty()) return;
    int n = int(_history.size());
    _head = (_head + 1) % n;
    _history[size_t(_head)] = Leader();
    _ghostsBehind = true;
    if (RenderSystem::FrameIsSeen(gameObject()->world(), _render)) PlaceGhosts();
}

void SpriteTrail::CatchUp() {
    for (SpriteTrail* t : g_trails)
        if (t->_ghostsBehind) t->PlaceGhosts();
}

void SpriteTrail::PlaceGhosts() {
    _ghostsBehind = false;
    if (_history.empty()) return;
    int n = int(_history.size());
    int count = int(Ghosts.size());
    for (int i = 0; i < count; ++i) {
        SpriteRenderer* g = Ghosts[size_t(i)];
        if (!g) continue;
        int back = (i + 1) * std::max(FramesPerGhost, 1);
        // Adding n wraps a negative remainder: n = 7, head 1 and back 4 give -3, then 4.
        Vector3 p = _history[size_t(((_head - back) % n + n) % n)];
        float k = count > 1 ? float(i) / float(count - 1) : 0;
        Vector3 own = g->transform().position();
        // Each ghost keeps its own z, and with it its drawing depth.
        g->transform().SetPosition({p.x, p.y, own.z});
        float s = StartScale + (EndScale - StartScale) * k;
        g->transform().SetLocalScale({s, s, 1});
        // The last of several ghosts has k = 1 and keeps 15% of the starting alpha.
        g->color = Tint.WithAlpha(Tint.a * StartAlpha * (1 - k * 0.85f));
    }
}

void SpriteTrail::RemapReferences(const CloneMap& map) {
    for (SpriteRenderer*& g : Ghosts)
        map.Remap(g);
}
