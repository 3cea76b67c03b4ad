/*
 * Leaves the prize machine by fading to the gear scene, through a method registered to be invoked
 * by name.
 */
#include "gear/YellowScreen.h"

#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "gear/ScrollToWonPrize.h"

YellowScreen::YellowScreen() { RegisterInvoke("LoadGoodiesScene", &YellowScreen::LoadGoodiesScene); }

void YellowScreen::LoadGoodiesScene() {
    if (!SceneLoader) return;
    // Set before the fade, so the request is in place when the gear screen starts.
    ScrollToWonPrize::OpenOnWonPrize();
    SceneLoader->FadeOutToScene(GearSceneName);
}

void YellowScreen::RemapReferences(const CloneMap& map) { map.Remap(SceneLoader); }
