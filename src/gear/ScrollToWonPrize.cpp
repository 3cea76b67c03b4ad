/*
 * Consumes the pending prize when the gear screen's camera starts, looks up the entry showing that
 * item and starts the camera at the entry's height. Without a pending prize, a camera component or
 * a matching entry, the camera is left alone.
 */
#include "gear/ScrollToWonPrize.h"

#include "camera/PanningOnlyCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/StaticReset.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"

#include <type_traits>

namespace {
StaticReset::Entry g_reset([] {
    ScrollToWonPrize::_won.reset();
    ScrollToWonPrize::_openOnIt = false;
});

template <class Entry, class Item> const GameObject* FindEntry(World& world, Item item) {
    for (Entry* e : world.FindObjectsOfType<Entry>())
        if (e->item() == item) return e->gameObject();
    return nullptr;
}
} // namespace

void ScrollToWonPrize::Start() {
    // Read before the two resets below, since Pending answers from the very fields they clear.
    std::optional<Prize> prize = Pending();
    // Once only: the next visit to the gear screen opens at the top again.
    _won.reset();
    _openOnIt = false;
    auto* camera = gameObject()->GetComponent<PanningOnlyCamera>();
    if (!prize || !camera) return;
    World& world = *gameObject()->world();
    const GameObject* entry = std::visit(
        [&](auto item) -> const GameObject* {
            // Chosen at compile time: each item type is compared only with the entry class that
            // shows it.
            if constexpr (std::is_same_v<decltype(item), BallSprite>)
                return FindEntry<GearScreenBall>(world, item);
            else
                return FindEntry<GearScreenBat>(world, item);
        },
        *prize);
    if (entry) camera->StartAt(entry->transform.position().y);
}
