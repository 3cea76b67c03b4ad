/*
 * Passes the end of the logo on to SceneLoader's fade to "splash"; without a loader it does
 * nothing.
 */
#include "app/ZorvLogo.h"

#include "app/SceneLoader.h"

ZorvLogo::ZorvLogo() { RegisterInvoke("LoadSplash", &ZorvLogo::LoadSplash); }

void ZorvLogo::LoadSplash() {
    if (SceneLoader) SceneLoader->FadeOutToScene("splash");
}
