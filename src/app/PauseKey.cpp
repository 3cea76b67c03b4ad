/*
 * Routes the pause key through the UI button's Press, so that it does not raise the pause event
 * itself.
 */
#include "app/PauseKey.h"

#include "engine/core/CloneMap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void PauseKey::Update() {
    if (Button && Input::GetKeyDown(KeyCode::Pause)) Button->Press();
}

void PauseKey::RemapReferences(const CloneMap& map) { map.Remap(Button); }
