#pragma once
#include "services/AdService.h"

// An ad service whose reports the test sends, for reports that come late, twice or not at all.
class ScriptedAds : public AdService {
  public:
    int videoRequests = 0;
    int interstitialRequests = 0;
    bool interstitialReady = false;
    void SetConsent(bool) override {}
    void Init(const AdAppKey&, const std::vector<Unit>&) override {}
    void ValidateIntegration() override {}
    bool IsRewardedVideoAvailable() override { return true; }
    void ShowRewardedVideo() override { ++videoRequests; }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialRequests; }
    void LoadBanner(BannerSize, BannerPosition) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void OnApplicationPause(bool) override {}
    void Pump(float) override {}
};
