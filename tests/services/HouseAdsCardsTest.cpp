// The house ads promote the game's own features in turn, and never the one the player is using.
#include "engine/core/SceneManager.h"
#include "services/HouseAds.h"
#include "support/TestWorld.h"

#include <set>
#include <string>

namespace {
class HouseAdsCardsTest : public TestWorld {
  protected:
    // Each scene is a stub with one object, since the ads need only the name of the scene on
    // screen.
    HouseAdsCardsTest() {
        for (const char* scene : {"splash", "game_pell", "2players", "boss_challenge", "goodies", "leaderboard"})
            SceneManager::RegisterScene(scene, [](World& w) { w.CreateObject("Screen"); });
    }
};
} // namespace

TEST_F(HouseAdsCardsTest, TheCardsTakeTurnsAndSkipTheFeatureOnScreen) {
    HouseAds ads(HouseAds::Fill::Always);
    for (const char* scene : {"game_pell", "2players", "boss_challenge", "goodies", "leaderboard"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world->LoadSceneNow(scene));
        std::set<std::string> seen;
        // Six rounds are more than one full turn of the four features, so a feature that never
        // comes up shows in the count. On "game_pell" all four may appear; on a feature's own
        // scene three remain.
        for (int i = 0; i < 6; ++i) {
            ads.LoadInterstitial();
            ads.Pump(0.1f);
            ads.ShowInterstitial();
            ASSERT_EQ(ads.showing(), HouseAds::Showing::Interstitial);
            seen.insert(ads.cardFeature());
            EXPECT_NE(std::string(ads.cardFeature()), scene);
            ads.Pump(HouseAds::InterstitialSeconds + 0.1f); // it closes itself
            ads.Pump(0.1f);
        }
        // Every other feature comes up.
        EXPECT_EQ(seen.size(), std::string(scene) == "game_pell" ? 4u : 3u);
    }
}

TEST_F(HouseAdsCardsTest, TheBannerTurnsToTheNextFeatureAndLeavesTheOneInUse) {
    HouseAds ads(HouseAds::Fill::Always);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    ads.LoadBanner(AdService::BannerSize::Standard, AdService::BannerPosition::Bottom);
    std::set<std::string> seen;
    // The card is read before the clock moves, so the first one counts too. Eight steps, each just
    // longer than a card's time, go round four cards twice.
    for (int i = 0; i < 8; ++i) {
        seen.insert(ads.bannerFeature());
        ads.Pump(HouseAds::BannerCardSeconds + 0.01f);
    }
    EXPECT_EQ(seen.size(), 4u);
    ASSERT_TRUE(world->LoadSceneNow("leaderboard"));
    // Half-second steps look at the banner right after the scene change as well, when the card
    // already up may be the leaderboard's own.
    for (int i = 0; i < 8; ++i) {
        ads.Pump(0.5f);
        EXPECT_STRNE(ads.bannerFeature(), "leaderboard");
    }
}
