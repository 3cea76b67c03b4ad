/*
 * While enabled, waits for a drawn ball and acts on the one that matches its own.
 */
#include "gear/BallPrizeGiver.h"

#include "engine/core/CloneMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gear/BallSelector.h"
#include "gear/GearLocker.h"
#include "gear/PrizeChooser.h"
#include "gear/ScrollToWonPrize.h"

void BallPrizeGiver::OnEnable() {
    _subs.Add(PrizeChooser::OnBallChoosen, [this](::BallSprite item) {
        if (item == BallSprite) GivePrize(item);
    });
}

void BallPrizeGiver::OnDisable() { _subs.Clear(); }

void BallPrizeGiver::GivePrize(::BallSprite ballSprite) {
    // Both display references are optional: without them the ball is still unlocked, then
    // selected, then passed on to the scroll.
    if (SpriteRenderer) SpriteRenderer->sprite = Sprite;
    if (Text) Text->SetText(Name);
    GearLocker::Unlock(ballSprite);
    BallSelector::Select(ballSprite);
    ScrollToWonPrize::Won(ballSprite);
}

void BallPrizeGiver::RemapReferences(const CloneMap& map) {
    map.Remap(Text);
    map.Remap(SpriteRenderer);
}
