#pragma once
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

class AdAppKey;

// The game's side of the ad-mediation SDK: exactly the calls and reports the ad gateway (AdsShower) uses,
// so that a network SDK can replace the house ads without touching the game. Reports are raised on the
// main thread, at a later frame than the call that caused them.
class AdService {
  public:
    enum class Unit { RewardedVideo, Interstitial, Banner };
    enum class BannerSize { Standard };
    enum class BannerPosition { Bottom };

    virtual ~AdService() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const AdAppKey& appKey, const std::vector<Unit>& units) = 0;
    virtual void ValidateIntegration() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    // Gives the service the main thread once per frame, with the frame's real (unscaled) length: the
    // service delivers its reports from here.
    virtual void Pump(float realDeltaSeconds) = 0;

    Event<std::string> OnRewardedVideoRewarded; // the placement
    Event<> OnRewardedVideoClosed;
    Event<std::string> OnRewardedVideoShowFailed; // the error
    Event<std::string> OnInterstitialShowFailed;  // the error
    Event<> OnInterstitialClosed;

    // The service the game uses: house ads with a fill unless Use chose another.
    static AdService& Current();
    static void Use(std::unique_ptr<AdService> service);
};
