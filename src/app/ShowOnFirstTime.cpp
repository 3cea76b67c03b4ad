/*
 * Enables the Image on its own object when FirstTimeChecker::OnFirstTime is raised, and listens
 * only between OnEnable and OnDisable.
 */
#include "app/ShowOnFirstTime.h"

#include "app/FirstTimeChecker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ShowOnFirstTime::OnEnable() {
    _subs.Add(FirstTimeChecker::OnFirstTime, [this] {
        if (Image* image = GetComponent<Image>()) image->SetEnabled(true);
    });
}

void ShowOnFirstTime::OnDisable() { _subs.Clear(); }
