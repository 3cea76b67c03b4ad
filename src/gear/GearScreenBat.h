/*
 * Ties the shared gear entry to bats: item() supplies the bat to look up, SelectedEvent() the
 * event that triggers a refresh.
 */
#pragma once
#include "game/BatSprite.h"
#include "gear/BatSelector.h"
#include "gear/GearScreenEntry.h"

// A bat on the gear screen.
class GearScreenBat : public GearScreenEntry<GearScreenBat, BatSprite, BatSelector> {
    SMASHWALL_COMPONENT(GearScreenBat)
  public:
    ::BatSprite BatSprite = ::BatSprite(0);

    ::BatSprite item() const { return BatSprite; }
    static BatSelector::SelectedAction& SelectedEvent() { return BatSelector::OnBatSelected; }
};
