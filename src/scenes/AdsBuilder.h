#pragma once
// The ad gateway in a scene (the first one made survives every later scene; the later ones go), with the
// banner shown or hidden for that screen, and in a game the interstitial schedule.

class World;

void BuildAdsShower(World& world, bool showBanner);
void BuildGameAds(World& world);
// On a screen whose layout leaves no strip for the banner: it goes while the screen is up.
void BuildBannerHider(World& world);
