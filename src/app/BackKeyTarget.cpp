/*
 * Keeps a list of the enabled targets in opening order and presses a control on behalf of the back
 * key. Both ways of pressing first ask the EventSystem afresh which controls can take focus, then
 * submit only a control in that list.
 */
#include "app/BackKeyTarget.h"

#include "engine/core/CloneMap.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<BackKeyTarget*> g_open; // in the order they opened
std::vector<Selectable*> g_reachable;
StaticReset::Entry g_reset([] { g_open.clear(); });
} // namespace

void BackKeyTarget::OnEnable() { g_open.push_back(this); }

// Targets may close in any order, so this removes the entry wherever it stands.
void BackKeyTarget::OnDisable() { std::erase(g_open, this); }

namespace {
bool Reachable(Selectable* control) {
    return control && std::find(g_reachable.begin(), g_reachable.end(), control) != g_reachable.end();
}
} // namespace

bool BackKeyTarget::PressTopmost() {
    if (g_open.empty()) return false;
    EventSystem::CollectFocusable(g_reachable);
    // Newest first; a target whose control is missing or unreachable is passed over for an older
    // one.
    for (auto it = g_open.rbegin(); it != g_open.rend(); ++it) {
        if (Reachable((*it)->Control)) {
            (*it)->Control->OnSubmit();
            // Leave at once: the submit may close the panel, and its OnDisable changes g_open
            // under the iterator.
            return true;
        }
    }
    return false;
}

bool BackKeyTarget::PressIfReachable(Selectable* control) {
    if (!control) return false;
    EventSystem::CollectFocusable(g_reachable);
    if (!Reachable(control)) return false;
    control->OnSubmit();
    return true;
}

void BackKeyTarget::RemapReferences(const CloneMap& map) { map.Remap(Control); }
