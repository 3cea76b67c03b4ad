/*
 * Lets the two countdown steps be called by name and passes each on as a static event.
 */
#include "revive/ReviveCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] {
    ReviveCountdown::OnReviveCountdownFinished.Clear();
    ReviveCountdown::OnReviveCountdownDeactivated.Clear();
});
} // namespace

ReviveCountdown::ReviveCountdown() {
    RegisterInvoke("CountDownFinished", &ReviveCountdown::CountDownFinished);
    RegisterInvoke("Deactivate", &ReviveCountdown::Deactivate);
}

void ReviveCountdown::CountDownFinished() { OnReviveCountdownFinished.Raise(); }

void ReviveCountdown::Deactivate() {
    gameObject()->SetActive(false);
    // Raised after the object is switched off, so listeners find the countdown already inactive.
    OnReviveCountdownDeactivated.Raise();
}
