/*
 * Creates the advertising objects of a scene: the gateway object carries its pause component, the
 * banner is an object of its own, and a game scene adds the interstitial object and starts with
 * the banner off.
 */
#include "scenes/AdsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/AdNetworkPause.h"
#include "services/AdsShower.h"
#include "services/BannerAd.h"
#include "services/BannerHider.h"
#include "services/InterstitialAd.h"

void BuildAdsShower(World& world, bool showBanner) {
    GameObject* ads = world.CreateObject("AdsShower");
    ads->AddComponent<AdsShower>();
    ads->AddComponent<AdNetworkPause>();
    world.CreateObject("BannerAd")->AddComponent<BannerAd>()->ShowBanner = showBanner;
}

void BuildGameAds(World& world) {
    BuildAdsShower(world, false);
    world.CreateObject("InterstitialAd")->AddComponent<InterstitialAd>();
}

void BuildBannerHider(World& world) { world.CreateObject("BannerHider")->AddComponent<BannerHider>(); }
