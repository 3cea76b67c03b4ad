/*
 * Reassigns the sorting orders of the ring's entries by depth after the ring turns. LateUpdate
 * collects the entries again when the ring's list changes, and skips the sort while the angle
 * stays the same.
 */
#include "gear/RingDepthSorter.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gear/CircleInstantiator.h"

#include <algorithm>

void RingDepthSorter::Collect() {
    _entries.clear();
    _collectedFrom = Ring->_created;
    for (GameObject* o : _collectedFrom) {
        Entry e{o, {}, 0};
        for (SpriteRenderer* r : o->GetComponentsInChildren<SpriteRenderer>(true))
            e.parts.push_back({r, r->sortingOrder});
        _entries.push_back(std::move(e));
    }
    // No Euler angle reaches this value, so the next comparison fails and a fresh collection is
    // sorted at once.
    _sortedAngle = 1e9f;
}

void RingDepthSorter::LateUpdate() {
    if (!Ring) return;
    if (Ring->_created != _collectedFrom) Collect();
    float angle = Ring->transform().localEulerAngles().y;
    if (angle == _sortedAngle) return;
    _sortedAngle = angle;
    for (Entry& e : _entries)
        e.z = e.object->transform.position().z;
    // Farther first, so nearer entries draw over them.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.z > b.z; });
    // With BaseOrder 0, a part of order 3 gets 3 in the farthest entry and 103 in the next. Own
    // orders must stay within 0 to 99 or bands overlap.
    int band = BaseOrder;
    for (Entry& e : _entries) {
        for (Part& p : e.parts)
            p.renderer->sortingOrder = band + p.order;
        band += BandSize;
    }
}

void RingDepthSorter::RemapReferences(const CloneMap& map) { map.Remap(Ring); }
