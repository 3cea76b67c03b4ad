/*
 * Clears raycastTarget on every Graphic of its object, at creation and at each enabling, so that
 * none of them catches a touch.
 */
#include "rally/IgnoreInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

bool IgnoreInput::IsRaycastLocationValid(Vector2) const { return false; }

void IgnoreInput::Awake() {
    for (Graphic* g : gameObject()->GetComponents<Graphic>())
        g->raycastTarget = false;
}

void IgnoreInput::OnEnable() {
    // Elements added after creation are let through too.
    for (Graphic* g : gameObject()->GetComponents<Graphic>())
        g->raycastTarget = false;
}
