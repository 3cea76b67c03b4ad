/*
 * Registers HandleTimeout by name; it raises the timeout, on which Reviver gives up, and then
 * switches its own object off.
 */
#include "revive/ReviveTimer.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { ReviveTimer::OnReviveTimerTimeout.Clear(); });
} // namespace

ReviveTimer::ReviveTimer() { RegisterInvoke("HandleTimeout", &ReviveTimer::HandleTimeout); }

void ReviveTimer::HandleTimeout() {
    OnReviveTimerTimeout.Raise();
    gameObject()->SetActive(false);
}
