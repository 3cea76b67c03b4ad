/*
 * Registers its scene change by name and passes it to the scene loader, if one is set.
 */
#include "gear/YellowScreen.h"

#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"

YellowScreen::YellowScreen() { RegisterInvoke("LoadGoodiesScene", &YellowScreen::LoadGoodiesScene); }

void YellowScreen::LoadGoodiesScene() {
    if (SceneLoader) SceneLoader->FadeOutToScene(GearSceneName);
}

void YellowScreen::RemapReferences(const CloneMap& map) { map.Remap(SceneLoader); }
