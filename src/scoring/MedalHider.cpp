/*
 * Switches its Image off when a mission banner shows and on again when the banner hides.
 */
#include "scoring/MedalHider.h"

#include "engine/ui/Image.h"
#include "missions/MissionBanner.h"

void MedalHider::OnEnable() {
    _subs.Add(MissionBanner::OnBannerShow, [this] { BannerShowHandler(); });
    _subs.Add(MissionBanner::OnBannerHide, [this](int remaining) { BannerHideHandler(remaining); });
}

void MedalHider::OnDisable() { _subs.Clear(); }

void MedalHider::BannerShowHandler() {
    if (Image) Image->SetEnabled(false);
}

// The number of banners still to come is ignored: the medal returns after each one, and the next
// show event hides it again.
void MedalHider::BannerHideHandler(int /*bannersRemaining*/) {
    if (Image) Image->SetEnabled(true);
}
