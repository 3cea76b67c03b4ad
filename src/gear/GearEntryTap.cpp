/*
 * Tests every finished touch against the entry's box and selects the ball or bat wired to it; the
 * subscription lasts from OnEnable to OnDisable.
 */
#include "gear/GearEntryTap.h"

#include "camera/PanningOnlyCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderBounds.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"
#include "gear/StoreInputHandler.h"

void GearEntryTap::OnEnable() {
    _subs.Add(StoreInputHandler::OnTouchEnd, [this](Vector2 s, Vector2 e) { HandleEnd(s, e); });
}

void GearEntryTap::OnDisable() { _subs.Clear(); }

void GearEntryTap::HandleEnd(Vector2 startPos, Vector2 endPos) {
    if (!BoxCollider2D || PanningOnlyCamera::DidMove()) return;
    // Measured anew at each touch end, so the test uses the box's current place, not a remembered
    // one.
    ColliderBounds bounds = ColliderBounds::Of(*BoxCollider2D);
    if (!bounds.Contains(startPos) || !bounds.Contains(endPos)) return;
    if (Ball) Ball->Select();
    if (Bat) Bat->Select();
}

void GearEntryTap::RemapReferences(const CloneMap& map) {
    map.Remap(BoxCollider2D);
    map.Remap(Ball);
    map.Remap(Bat);
}
