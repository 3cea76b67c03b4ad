#include "app/PlayAgainKeys.h"

#include "app/BackKeyTarget.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

void PlayAgainKeys::Update() {
    // Space on its release, when its own tap has lifted: a world button hears only the first finger.
    bool space = Input::GetKeyUp(KeyCode::Space);
    bool enter = Input::GetKeyDown(KeyCode::Return) && !Input::focusShown();
    if (!space && !enter) return;
    if (space && !enter) {
        Graphic* under = EventSystem::RaycastAll(Input::SpaceTapPosition());
        if (under && under->gameObject()->GetComponent<Selectable>()) return;
    }
    BackKeyTarget::PressIfReachable(PlayAgain);
}

void PlayAgainKeys::RemapReferences(const CloneMap& map) { map.Remap(PlayAgain); }
