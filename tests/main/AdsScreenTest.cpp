// The bot reads the ad service that is current now, not the one it first looked at.
#include "main/bot/AdsScreen.h"

#include "engine/input/Input.h"
#include "main/bot/BotContext.h"
#include "services/HouseAds.h"
#include "support/ScriptedAds.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// One screen and one bot meet three services in turn: scripted ads, house ads with a rewarded
// video up, then scripted ads again. Play must be true only for the middle one, so a service
// remembered from an earlier call would fail a check.
class AdsScreenTest : public TestWorld {};
} // namespace

TEST_F(AdsScreenTest, ReadsTheServiceThatIsCurrentEachFrame) {
    AdsScreen screen;
    BotContext bot(1);
    AdService::Use(std::make_unique<ScriptedAds>());
    EXPECT_FALSE(screen.Play(bot)) << "not house ads: nothing of theirs on the screen";

    auto house = std::make_unique<HouseAds>(HouseAds::Fill::Always);
    // Taken before the move, since the test still starts the video after handing the service over.
    HouseAds* shown = house.get();
    AdService::Use(std::move(house));
    shown->ShowRewardedVideo();
    ASSERT_EQ(shown->showing(), HouseAds::Showing::RewardedVideo);
    EXPECT_TRUE(screen.Play(bot)) << "the video is up: the bot watches it";

    AdService::Use(std::make_unique<ScriptedAds>());
    EXPECT_FALSE(screen.Play(bot)) << "house ads gone";
    Input::SetCaptured(false);
}
