/*
 * Subscribes to drawn bats while enabled and hands a matching one to GivePrize.
 */
#include "gear/BatPrizeGiver.h"

#include "engine/core/CloneMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gear/BatSelector.h"
#include "gear/GearLocker.h"
#include "gear/PrizeChooser.h"
#include "gear/ScrollToWonPrize.h"

void BatPrizeGiver::OnEnable() {
    // The handler holds this object's pointer, so OnDisable has to drop the subscription. Bats
    // other than its own are ignored here, before anything is unlocked.
    _subs.Add(PrizeChooser::OnBatChoosen, [this](::BatSprite item) {
        if (item == BatSprite) GivePrize(item);
    });
}

void BatPrizeGiver::OnDisable() { _subs.Clear(); }

void BatPrizeGiver::GivePrize(::BatSprite batSprite) {
    if (SpriteRenderer) SpriteRenderer->sprite = Sprite;
    if (Text) Text->SetText(Name);
    GearLocker::Unlock(batSprite);
    BatSelector::Select(batSprite);
    ScrollToWonPrize::Won(batSprite);
}

void BatPrizeGiver::RemapReferences(const CloneMap& map) {
    map.Remap(Text);
    map.Remap(SpriteRenderer);
}
