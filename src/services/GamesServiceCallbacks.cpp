#include "services/GamesServiceCallbacks.h"

#include "engine/core/World.h"

#include <algorithm>
#include <iterator>

bool GamesServiceCallbacks::Post(std::function<void()> callback) {
    World* world = World::Current();
    if (!world || !callback) return false;
    world->GetOrAddSystem<GamesServiceCallbacks>()->_pending.push_back(
        {world->frameCount(), std::move(callback)});
    return true;
}

void GamesServiceCallbacks::OnInput() {
    if (_pending.empty()) return;
    long now = World::Current() ? World::Current()->frameCount() : 0;
    // What was posted earlier in this frame (by input handled before this system) waits for the next one,
    // and so does whatever these answers post in turn.
    _due.clear();
    auto later = std::stable_partition(_pending.begin(), _pending.end(),
                                       [now](const Pending& p) { return p.frame < now; });
    std::move(_pending.begin(), later, std::back_inserter(_due));
    _pending.erase(_pending.begin(), later);
    for (Pending& p : _due)
        p.callback();
    _due.clear();
}
