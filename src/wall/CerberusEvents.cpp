/*
 * Defines the delay event, empties it at static reset and raises it on request.
 */
#include "wall/CerberusEvents.h"

#include "engine/system/StaticReset.h"

Event<> CerberusEvents::OnDelayExplode;

namespace {
StaticReset::Entry g_reset([] { CerberusEvents::OnDelayExplode.Clear(); });
}

void CerberusEvents::DelayExplode() {
    if (OnDelayExplode.HasListeners()) OnDelayExplode.Raise();
}
