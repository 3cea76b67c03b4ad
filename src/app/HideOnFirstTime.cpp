/*
 * Deactivates its object on the first-launch event. It must be enabled before FirstTimeChecker
 * starts, or it misses the event.
 */
#include "app/HideOnFirstTime.h"

#include "app/FirstTimeChecker.h"
#include "engine/core/GameObject.h"

void HideOnFirstTime::OnEnable() {
    _subs.Add(FirstTimeChecker::OnFirstTime, [this] { gameObject()->SetActive(false); });
}

void HideOnFirstTime::OnDisable() { _subs.Clear(); }
