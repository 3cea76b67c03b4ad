/*
 * Ties the shared gear entry to balls: the base gets its ball from item() and its refresh signal
 * from SelectedEvent().
 */
#pragma once
#include "game/BallSprite.h"
#include "gear/BallSelector.h"
#include "gear/GearScreenEntry.h"

// A ball on the gear screen.
class GearScreenBall : public GearScreenEntry<GearScreenBall, BallSprite, BallSelector> {
    SMASHWALL_COMPONENT(GearScreenBall)
  public:
    ::BallSprite BallSprite = ::BallSprite(0);

    ::BallSprite item() const { return BallSprite; }
    static BallSelector::SelectedAction& SelectedEvent() { return BallSelector::OnBallSelected; }

    // Adds a log line before the shared Start.
    void Start() override;
};
