#pragma once
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/Rect.h"
#include "services/AdService.h"

#include <functional>
#include <vector>

// The ad service of a desktop build: the game's own ads, drawn over everything. A rewarded video is a
// full-screen card that fills a progress bar for RewardedSeconds and pays only when watched to the end;
// an interstitial is a card that closes itself after InterstitialSeconds and may be closed after
// InterstitialClosableAfter; the banner is a strip of the standard banner height at the bottom. While a
// card shows it takes every touch and key, so nothing reaches the game under it. Time is the real time
// given to Pump, which stands still while the application is paused.
class HouseAds : public AdService, public ScreenOverlay {
  public:
    enum class Fill { Always, Never }; // Never: the no-fill path, nothing is ever ready
    enum class Showing { Nothing, RewardedVideo, Interstitial };

    static constexpr float RewardedSeconds = 15;
    static constexpr float InterstitialSeconds = 5;
    static constexpr float InterstitialClosableAfter = 2;
    static constexpr const char* Placement = "DefaultRewardedVideo";
    static constexpr float BannerCardSeconds = 8; // the banner turns to the next feature

    explicit HouseAds(Fill fill);
    ~HouseAds() override;

    void SetConsent(bool consent) override;
    void Init(const AdAppKey& appKey, const std::vector<Unit>& units) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool paused) override;
    void Pump(float realDeltaSeconds) override;

    void DrawOverlay(OverlayPainter& painter) override;

    // What is on the screen, as a person sees it.
    Showing showing() const { return _showing; }
    float shownFor() const { return _shownFor; } // real seconds the current card has been up
    bool CanClose() const;
    Rect CloseButton() const; // screen pixels of the current card's close button
    bool bannerShown() const { return _bannerLoaded && _bannerDisplayed; }
    // The standard strip, 50 of a 360-wide phone's units, no more than 150 of a 1920-high screen's, so it
    // keeps its place under a menu laid out for the screen's height in landscape windows too.
    static float BannerHeight(int screenWidth, int screenHeight);

    // The feature the current card and the banner promote, named by the scene that plays it ("2players",
    // "boss_challenge", "goodies", "leaderboard"); never the scene the player is on.
    const char* cardFeature() const;
    const char* bannerFeature() const;

    int bannerLoads() const { return _bannerLoads; }
    bool initialised() const { return _initialised; }
    bool hasConsent() const { return _consent; }

  private:
    void Later(std::function<void()> report);
    void Close();
    static size_t NextCard(size_t from); // the first card from `from` on that the player is not using

    Fill _fill;
    bool _consent = false;
    bool _initialised = false;
    bool _paused = false;
    bool _holdCapture = false; // closed: the game gets input back once every finger has lifted
    Showing _showing = Showing::Nothing;
    float _shownFor = 0;
    bool _interstitialLoaded = false;
    bool _bannerLoaded = false;
    bool _bannerDisplayed = false;
    int _bannerLoads = 0;
    size_t _card = 0, _nextCard = 0, _bannerCard = 0;
    float _bannerFor = 0;
    std::vector<std::function<void()>> _reports;
    std::vector<std::function<void()>> _delivering;
};
