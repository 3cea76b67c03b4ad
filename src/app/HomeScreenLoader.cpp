/*
 * Answers the pause menu's home event by starting the fade to the splash scene, and hides the menu
 * shortly afterwards.
 */
#include "app/HomeScreenLoader.h"

#include "app/PauseHomeButton.h"
#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/time/Coroutine.h"

void HomeScreenLoader::OnEnable() {
    _subs.Add(PauseHomeButton::OnGoHome, [this] { StartCoroutine(GoHome()); });
}

void HomeScreenLoader::OnDisable() { _subs.Clear(); }

Coroutine HomeScreenLoader::GoHome() {
    if (SceneLoader) SceneLoader->FadeOutToScene("splash");
    // The wait may begin while game time is stopped. PauseHomeButton sets the time scale back to 1
    // right after raising the event, which lets the wait run out.
    co_await WaitForSeconds(HideMenuDelay);
    if (PauseMenu) PauseMenu->SetActive(false);
}

void HomeScreenLoader::RemapReferences(const CloneMap& map) {
    map.Remap(SceneLoader);
    map.Remap(PauseMenu);
}
