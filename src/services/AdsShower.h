#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <functional>

// The game's one gateway to the ad service: initialises it once per process, shows rewarded videos and
// interstitials (freezing and muting the game while they show) and the bottom banner. One instance
// lives for the whole process; a later scene's copy destroys itself.
class AdsShower : public Behaviour {
    SMASHWALL_COMPONENT(AdsShower)
  public:
    using Callback = std::function<void()>;

    static constexpr float ResultWaitRealSeconds = 1.1f;

    static inline AdsShower* Instance = nullptr;
    static inline Event<> OnShowedRewardedVideo;    // a rewarded video finished with its reward
    static inline Event<> OnBeforeShowInterstitial; // an interstitial is about to show

    bool IsShowingAd() const { return _isShowingAd; }
    bool DidReward() const { return _didReward; }
    bool bannerLoaded() const { return _bannerLoaded; }
    bool bannerDisplayed() const { return _bannerDisplayed; }

    static bool IsRewardedVideoReady();
    void ShowRewardedVideoAd(Callback giveReward, Callback delayedFailOnNoReward);
    static void LoadInterstitialAd();
    void ShowInterstitialAd();
    void ShowBanerAtBottom();
    void HideBanner();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    enum class Pending { Nothing, RewardedVideo, Interstitial }; // the ad whose end is awaited

    void EndOfAd(Pending ad);
    void PauseForAd();
    void UnpauseAfterAd();
    Coroutine RewardedResult();
    Coroutine InterstitialResult();

    bool _isShowingAd = false;
    Pending _pending = Pending::Nothing;
    bool _didReward = false;
    bool _bannerLoaded = false;
    bool _bannerDisplayed = false;

    static inline float _prevVolume = 1;
    static inline Callback _giveReward;
    static inline Callback _delayedFailOnNoReward;
};
