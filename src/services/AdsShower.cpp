/*
 * Runs one full-screen ad at a time and hands its outcome back to the caller. A show call records
 * which ad is pending, freezes and mutes the game and starts the ad. The service's reports,
 * delivered through the per-frame Pump, lead to EndOfAd, whose coroutine restores the game and,
 * for a rewarded video, runs a callback. The banner is tracked apart from this by two flags.
 */
#include "services/AdsShower.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"
#include "services/AdAppKey.h"
#include "services/AdService.h"

namespace {
StaticReset::Entry g_reset([] {
    AdsShower::Instance = nullptr;
    AdsShower::OnShowedRewardedVideo.Clear();
    AdsShower::OnBeforeShowInterstitial.Clear();
});
} // namespace

bool AdsShower::IsRewardedVideoReady() { return AdService::Current().IsRewardedVideoAvailable(); }

void AdsShower::LoadInterstitialAd() { AdService::Current().LoadInterstitial(); }

void AdsShower::OnEnable() {
    AdService& ads = AdService::Current();
    // Only noted here and read after the wait in RewardedResult, so a reward reported shortly
    // after the close still counts.
    _subs.Add(ads.OnRewardedVideoRewarded, [this](const std::string&) { _didReward = true; });
    _subs.Add(ads.OnRewardedVideoClosed, [this] { EndOfAd(Pending::RewardedVideo); });
    _subs.Add(ads.OnRewardedVideoShowFailed, [this](const std::string&) { EndOfAd(Pending::RewardedVideo); });
    _subs.Add(ads.OnInterstitialShowFailed, [this](const std::string&) { EndOfAd(Pending::Interstitial); });
    _subs.Add(ads.OnInterstitialClosed, [this] { EndOfAd(Pending::Interstitial); });
}

void AdsShower::OnDisable() { _subs.Clear(); }

void AdsShower::Start() {
    if (!ClaimInstance(Instance, this)) {
        _subs.Clear(); // the live instance hears the service
        return;
    }
    _bannerLoaded = false;
    AdService& ads = AdService::Current();
    // Set before Init, so the service already has the answer when it starts.
    ads.SetConsent(false);
    ads.Init(AdAppKey::FromConfiguration(),
             {AdService::Unit::RewardedVideo, AdService::Unit::Interstitial, AdService::Unit::Banner});
    ads.ValidateIntegration();
    DontDestroyOnLoad(gameObject());
}

void AdsShower::Update() {
    // Real time, because PauseForAd sets the time scale to 0 and a scaled delta would stand still
    // during an ad.
    if (Instance == this) AdService::Current().Pump(Time::unscaledDeltaTime());
}

void AdsShower::OnDestroy() { ReleaseInstance(Instance, this); }

void AdsShower::PauseForAd() {
    // Must not run twice in a row: the second call would save the muted volume 0. The _isShowingAd
    // checks prevent that.
    _prevVolume = AudioListener::volume;
    Time::timeScale = 0;
    AudioListener::volume = 0;
}

void AdsShower::UnpauseAfterAd() {
    _isShowingAd = false;
    Time::timeScale = 1;
    AudioListener::volume = _prevVolume;
}

void AdsShower::ShowRewardedVideoAd(Callback giveReward, Callback delayedFailOnNoReward) {
    AdService& ads = AdService::Current();
    // With no video to show, the fail callback runs at once, inside this call, and the game is
    // never paused.
    if (!ads.IsRewardedVideoAvailable()) {
        if (delayedFailOnNoReward) delayedFailOnNoReward();
        return;
    }
    // Leaves before the callbacks are stored, so the ad on screen keeps its own.
    if (_isShowingAd) return;
    _isShowingAd = true;
    _didReward = false;
    _giveReward = std::move(giveReward);
    _delayedFailOnNoReward = std::move(delayedFailOnNoReward);
    _pending = Pending::RewardedVideo;
    PauseForAd();
    ads.ShowRewardedVideo();
}

void AdsShower::EndOfAd(Pending ad) {
    // One ad, one result: a service that reports an ad both closed and failed, or twice, is heard once.
    if (_pending != ad) return;
    _pending = Pending::Nothing;
    StartCoroutine(ad == Pending::RewardedVideo ? RewardedResult() : InterstitialResult());
}

Coroutine AdsShower::RewardedResult() {
    // A scaled wait would never end at time scale 0. _isShowingAd stays true meanwhile, so no new
    // ad can overwrite the result or the callbacks.
    co_await WaitForSecondsRealtime(ResultWaitRealSeconds);
    UnpauseAfterAd();
    if (_didReward) {
        Log::Message("Video completed - give a reward to the player");
        // Runs a local copy: the reward may itself start another video, which replaces _giveReward
        // while this call is still running.
        if (Callback reward = _giveReward) reward();
        OnShowedRewardedVideo.Raise();
    } else if (Callback fail = _delayedFailOnNoReward) {
        fail();
    }
}

void AdsShower::ShowInterstitialAd() {
    AdService& ads = AdService::Current();
    if (!ads.IsInterstitialReady() || _isShowingAd) return;
    _isShowingAd = true;
    _pending = Pending::Interstitial;
    PauseForAd();
    // Listeners run with the game already frozen and muted.
    OnBeforeShowInterstitial.Raise();
    ads.ShowInterstitial();
}

Coroutine AdsShower::InterstitialResult() {
    co_await WaitForSecondsRealtime(ResultWaitRealSeconds);
    UnpauseAfterAd();
}

void AdsShower::ShowBanerAtBottom() {
    AdService& ads = AdService::Current();
    // The first call loads the banner and counts it as displayed; after HideBanner, a further call
    // only displays it again.
    if (_bannerLoaded && _bannerDisplayed) return;
    if (_bannerLoaded)
        ads.DisplayBanner();
    else {
        ads.LoadBanner(AdService::BannerSize::Standard, AdService::BannerPosition::Bottom);
        _bannerLoaded = true;
    }
    _bannerDisplayed = true;
}

void AdsShower::HideBanner() {
    if (!_bannerDisplayed) return;
    AdService::Current().HideBanner();
    _bannerDisplayed = false;
}
