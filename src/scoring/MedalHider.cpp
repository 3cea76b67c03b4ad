#include "scoring/MedalHider.h"

#include "engine/ui/Image.h"
#include "scoring/MissionBannerSeam.h"

void MedalHider::OnEnable() {
    MissionBannerSeam::ListenToBanner(
        _subs, [this] { BannerShowHandler(); }, [this](int remaining) { BannerHideHandler(remaining); });
}

void MedalHider::OnDisable() { _subs.Clear(); }

void MedalHider::BannerShowHandler() {
    if (Image) Image->SetEnabled(false);
}

void MedalHider::BannerHideHandler(int /*bannersRemaining*/) {
    if (Image) Image->SetEnabled(true);
}
