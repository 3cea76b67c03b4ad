/*
 * Decides whether a game ends with an interstitial and asks for it. The game count arms the ad and
 * starts loading it, a watched rewarded video blocks it, and the level's end reads both flags.
 * Nothing here sets either flag back to false, so a decision lasts as long as the component.
 */
#include "services/InterstitialAd.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/Player.h"
#include "scoring/GameCounter.h"
#include "services/AdsShower.h"

namespace {
StaticReset::Entry g_reset([] { InterstitialAd::OnWillShow.Clear(); });
} // namespace

void InterstitialAd::OnEnable() {
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { GameCountHandler(count); });
    _subs.Add(AdsShower::OnShowedRewardedVideo, [this] { _doNotShow = true; });
    _subs.Add(Player::OnBeforeLevelEnd, [this] { BeforeLevelEndHandler(); });
}

void InterstitialAd::OnDisable() { _subs.Clear(); }

void InterstitialAd::Start() {
    if (ShowForTest) Log::Error("InterstitialAd.ShowForTest is true! Disable before building!");
}

void InterstitialAd::GameCountHandler(int count) {
    // Counts 3, 6 and 9 pass; 4 and 5 return here, leaving the ad unloaded and listeners untold.
    if (!ShowForTest && count % 3 != 0) return;
    _showAd = true;
    OnWillShow.Raise();
    AdsShower::LoadInterstitialAd();
}

void InterstitialAd::BeforeLevelEndHandler() {
    if (!_showAd) {
        Log::Message("No need to show interstitial ad");
    } else if (_doNotShow) {
        Log::Message("Do not show interstitial after showing a rewarded video");
    } else {
        Log::Message("Showing Interstitial Ad");
        if (AdsShower::Instance) AdsShower::Instance->ShowInterstitialAd();
    }
}
