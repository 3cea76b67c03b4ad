/*
 * Copies the reveal's sprite and name once, on the first LateUpdate that finds Picture active.
 */
#include "ui/WonPrizeShowcase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

void WonPrizeShowcase::LateUpdate() {
    if (_copied || !Picture || !Picture->gameObject()->activeInHierarchy()) return;
    // Set before the sources are checked, so a null one is not tried again.
    _copied = true;
    if (FromPicture) Picture->sprite = FromPicture->sprite;
    if (FromName && Name) Name->text = FromName->text;
}

void WonPrizeShowcase::RemapReferences(const CloneMap& map) {
    map.Remap(FromPicture);
    map.Remap(FromName);
    map.Remap(Picture);
    map.Remap(Name);
}
