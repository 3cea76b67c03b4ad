/*
 * Passes the first click on to the machine's button, then destroys its own object; _clicked
 * swallows further clicks until then.
 */
#include "gear/GoodiesInvisbleButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "gear/GoodiesButton.h"

void GoodiesInvisbleButton::OnClick() {
    if (_clicked) return;
    _clicked = true;
    if (GoodiesButton) GoodiesButton->PressButton();
    if (World* world = World::Current()) world->Destroy(gameObject());
}

void GoodiesInvisbleButton::RemapReferences(const CloneMap& map) { map.Remap(GoodiesButton); }
