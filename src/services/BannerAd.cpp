/*
 * Sets the banner's state for a screen at Start and hides it later on either of two UI events,
 * through the shared AdsShower.
 */
#include "services/BannerAd.h"

#include "engine/system/Log.h"
#include "scoring/GameOverParent.h"
#include "services/AdsShower.h"
#include "ui/PushAboveBanner.h"

void BannerAd::OnEnable() {
    _subs.Add(GameOverParent::OnGameOverUiWillShow, [] { Hide(); });
    _subs.Add(PushAboveBanner::OnScreenTooShortForBanner, [] { Hide(); });
}

void BannerAd::OnDisable() { _subs.Clear(); }

void BannerAd::Start() {
    // Without an AdsShower, as in a scene run on its own, the banner is left alone.
    if (!AdsShower::Instance) return;
    if (ShowBanner) {
        Log::Message("SHOW BANNER");
        AdsShower::Instance->ShowBanerAtBottom();
    } else {
        AdsShower::Instance->HideBanner();
    }
}

void BannerAd::Hide() {
    Log::Message("HIDE BANNER");
    if (AdsShower::Instance) AdsShower::Instance->HideBanner();
}
