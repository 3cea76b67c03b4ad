/*
 * Announces the bat's four renderers once, at its start, so a listener must be subscribed before
 * then.
 */
#include "rally/Bat.h"

#include "engine/core/CloneMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { Bat::OnBatStart.Clear(); });
} // namespace

void Bat::Start() {
    if (!OnBatStart.HasListeners()) return;
    // Listeners tell the pictures apart by position only, so keep this order.
    std::vector<SpriteRenderer*> sprites{BatResting, BatWhack1, BatWhack2, BatWhack3};
    OnBatStart.Raise(sprites);
}

void Bat::RemapReferences(const CloneMap& map) {
    map.Remap(BatResting);
    map.Remap(BatWhack1);
    map.Remap(BatWhack2);
    map.Remap(BatWhack3);
}
