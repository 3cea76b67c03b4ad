/*
 * Hands its own SpriteRenderer to the listeners once, at Start, so whoever dresses the bat must
 * have subscribed by then.
 */
#include "match/WinnerBat.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { WinnerBat::OnWinnerBatStart.Clear(); });
}

void WinnerBat::Start() {
    if (OnWinnerBatStart.HasListeners()) OnWinnerBatStart.Raise(GetComponent<SpriteRenderer>());
}
