// The ad gateway on the house ads: the game frozen and muted while an ad shows, results after the
// real-time wait, the interstitial schedule, the banner, and the one live gateway.
#include "services/AdsShower.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "scoring/GameCounter.h"
#include "scoring/GameOverParent.h"
#include "services/AdAppKey.h"
#include "services/AdNetworkPause.h"
#include "services/BannerAd.h"
#include "services/BannerHider.h"
#include "services/HouseAds.h"
#include "services/InterstitialAd.h"
#include "support/ScriptedAds.h"
#include "support/TestWorld.h"

#include <cstdlib>

namespace {
// Fixture with a HouseAds service that has an ad for each request, so a test can drive a whole ad
// from showing to result. AdService owns the service and `house` just looks at it. A test that
// installs another service must point `house` at the new one or leave it alone.
class AdsShowerTest : public TestWorld {
  public:
    AdsShowerTest() {
        SettingsStore::DeleteAll();
        // The raw pointer is taken before the move, because the move leaves `ads` empty.
        auto ads = std::make_unique<HouseAds>(HouseAds::Fill::Always);
        house = ads.get();
        AdService::Use(std::move(ads));
    }

    // Adds the gateway inside a world build and runs one frame, so it has started by the time the
    // caller gets it. The world owns the returned component, and the pointer dies with that world.
    AdsShower* MakeShower(const char* name = "AdsShower") {
        AdsShower* s = nullptr;
        world->Build([&] { s = world->CreateObject(name)->AddComponent<AdsShower>(); });
        Frames(1);
        return s;
    }
    // Taps through Input as a player would, then gives the ad two frames to react. It does not
    // check that the ad closed: an interstitial younger than two seconds stays up, and a test
    // below relies on that.
    void TapClose() {
        Input::Tap(house->CloseButton().center());
        Frames(2);
    }

    HouseAds* house = nullptr;
};
} // namespace

TEST_F(AdsShowerTest, AVideoClosedBeforeItsEndPaysNothingAndGivesTheGameBack) {
    AdsShower* ads = MakeShower();
    // A volume other than 1 shows that the gateway puts back the value it found and not a fixed
    // one.
    AudioListener::volume = 0.7f;
    int rewards = 0, fails = 0, showed = 0;
    EventSubscriptions subs;
    subs.Add(AdsShower::OnShowedRewardedVideo, [&] { ++showed; });
    ads->ShowRewardedVideoAd([&] { ++rewards; }, [&] { ++fails; });
    EXPECT_TRUE(ads->IsShowingAd());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(AudioListener::volume, 0);

    RunFor(5);
    EXPECT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    TapClose();
    EXPECT_EQ(house->showing(), HouseAds::Showing::Nothing);
    RunFor(1.0f); // the result waits 1.1 s of real time, the game still frozen
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(Time::timeScale, 0);
    // With the second already waited and the two frames of TapClose, this step passes 1.1 s, so
    // the failure has to arrive within it.
    RunFor(0.2f);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(rewards, 0);
    // The event stands for a rewarded video, so one closed early must not raise it.
    EXPECT_EQ(showed, 0);
    EXPECT_FALSE(ads->DidReward());
    EXPECT_FALSE(ads->IsShowingAd());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.7f);
}

TEST_F(AdsShowerTest, AVideoWatchedToItsEndRewardsOnRealTime) {
    AdsShower* ads = MakeShower();
    int rewards = 0, fails = 0, showed = 0;
    EventSubscriptions subs;
    subs.Add(AdsShower::OnShowedRewardedVideo, [&] { ++showed; });
    ads->ShowRewardedVideoAd([&] { ++rewards; }, [&] { ++fails; });
    // Half a second before the end the video must still run. The next 0.6 s carries it 0.1 s past
    // the end, where it closes without a tap.
    RunFor(HouseAds::RewardedSeconds - 0.5f);
    EXPECT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    RunFor(0.6f);
    EXPECT_EQ(house->showing(), HouseAds::Showing::Nothing);
    // The flag is set as soon as the video is over, while the callback still waits out the result
    // time. Code that reads the flag therefore knows of the reward before the callback has run.
    EXPECT_TRUE(ads->DidReward());
    EXPECT_EQ(rewards, 0);
    RunFor(AdsShower::ResultWaitRealSeconds + 0.05f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(log.Contains("Video completed - give a reward to the player"));
    EXPECT_EQ(Time::timeScale, 1);
}

// ScriptedAds lets the test raise the service's reports by hand, in orders and repeats a real
// service might produce. The first report that ends the video starts the single result, and an
// earlier reward report decides whether it pays or fails. Rewarded, failed, closed thus gives one
// reward and no failure.
TEST_F(AdsShowerTest, OneVideoDeliversOneResultWhateverTheServiceReports) {
    struct Case {
        const char* what;
        bool rewarded;
        std::vector<const char*> reports; // after the video was asked for, all in one frame
        int rewards, fails;
    };
    for (const Case& c : {
             Case{"rewarded, closed, then failed", true, {"closed", "failed"}, 1, 0},
             Case{"rewarded, failed, then closed", true, {"failed", "closed"}, 1, 0},
             Case{"closed twice without reward", false, {"closed", "closed"}, 0, 1},
             Case{"failed, then closed", false, {"failed", "closed"}, 0, 1},
         }) {
        SCOPED_TRACE(c.what);
        world.reset(); // one live world at a time
        world = std::make_unique<World>();
        StaticReset::ResetAll();
        auto scripted = std::make_unique<ScriptedAds>();
        ScriptedAds* service = scripted.get();
        // Installed after ResetAll, so the reset cannot take away the service or what the new
        // gateway hooks up to it. The raw pointer stays usable because AdService now holds the
        // object.
        AdService::Use(std::move(scripted));
        AdsShower* ads = MakeShower();
        int rewards = 0, fails = 0, showed = 0;
        EventSubscriptions subs;
        subs.Add(AdsShower::OnShowedRewardedVideo, [&] { ++showed; });
        ads->ShowRewardedVideoAd([&] { ++rewards; }, [&] { ++fails; });
        EXPECT_EQ(service->videoRequests, 1);
        if (c.rewarded) service->OnRewardedVideoRewarded.Raise("revive");
        for (const char* report : c.reports) {
            // Compared as a std::string, since == on two char pointers would compare addresses and
            // not the text.
            if (std::string(report) == "closed")
                service->OnRewardedVideoClosed.Raise();
            else
                service->OnRewardedVideoShowFailed.Raise("no fill");
        }
        // Three times the wait is long enough for a second result, wrongly started by the second
        // report, to arrive and be counted.
        RunFor(AdsShower::ResultWaitRealSeconds * 3);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(showed, c.rewards);
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_FALSE(ads->IsShowingAd());

        // A late report of the video that is over starts nothing, not even when the next ad shows.
        service->interstitialReady = true;
        ads->ShowInterstitialAd();
        EXPECT_EQ(Time::timeScale, 0);
        service->OnRewardedVideoClosed.Raise();
        RunFor(AdsShower::ResultWaitRealSeconds * 2);
        // Each case has paid or failed once by now, so the sum is 1 for all four. A result started
        // by the late report would make it 2.
        EXPECT_EQ(rewards + fails, 1);
        EXPECT_EQ(Time::timeScale, 0) << "the interstitial still shows";
        // Two ending reports for one interstitial must also count as one: after a single wait the
        // game runs again.
        service->OnInterstitialClosed.Raise();
        service->OnInterstitialShowFailed.Raise("gone");
        RunFor(AdsShower::ResultWaitRealSeconds + 0.1f);
        EXPECT_EQ(Time::timeScale, 1);
        // The handler holds this pass's counter by reference, so it is let go before the counter
        // ends and the next pass resets the statics.
        subs.Clear();
    }
}

TEST_F(AdsShowerTest, WithoutFillTheFailurePathRunsAtOnceAndNothingShows) {
    // Takes the place of the fixture's service, so `house` no longer stands for the one in use and
    // this test keeps away from it.
    AdService::Use(std::make_unique<HouseAds>(HouseAds::Fill::Never));
    AdsShower* ads = MakeShower();
    EXPECT_FALSE(AdsShower::IsRewardedVideoReady());
    int fails = 0;
    ads->ShowRewardedVideoAd([] {}, [&] { ++fails; });
    // No frame has run since the request, so the failure callback was called from inside
    // ShowRewardedVideoAd, without the real-time wait that follows a video that did show.
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(ads->IsShowingAd());
    EXPECT_EQ(Time::timeScale, 1);
    AdsShower::LoadInterstitialAd();
    Frames(2);
    // An interstitial without fill has no callback to call. The call just leaves the game as it
    // was.
    ads->ShowInterstitialAd();
    EXPECT_FALSE(ads->IsShowingAd());
}

TEST_F(AdsShowerTest, WhileAnAdShowsTheGameHearsNoTouchOrKey) {
    AdsShower* ads = MakeShower();
    int taps = 0;
    EventSubscriptions subs;
    subs.Add(InputHandler::DidTouchStart, [&](Vector2) { ++taps; });
    world->Build([&] { world->CreateObject("Input")->AddComponent<InputHandler>(); });
    ads->ShowRewardedVideoAd([] {}, [] {});
    Input::Tap({540, 500});
    Input::KeyDown(KeyCode::P);
    Frames(1);
    // The key did arrive, as the raw query on the next line shows, but the ordinary query hides it
    // while an ad is up. Game code must use the ordinary one to be kept quiet.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::RawKeyDown(KeyCode::P));
    Frames(1);
    EXPECT_EQ(taps, 0);
    // The ad's own close button still has to work while the game is deaf to touches. The 1.2 s
    // after it outlast the result wait, which ends the silence.
    TapClose();
    RunFor(1.2f);
    // The same point as before, so the earlier silence came from the ad and not from the place of
    // the tap.
    Input::Tap({540, 500});
    Frames(2);
    EXPECT_EQ(taps, 1);
}

TEST_F(AdsShowerTest, AnInterstitialClosesOnlyAfterTwoSecondsOrByItself) {
    AdsShower* ads = MakeShower();
    int before = 0;
    EventSubscriptions subs;
    subs.Add(AdsShower::OnBeforeShowInterstitial, [&] { ++before; });
    AdsShower::LoadInterstitialAd();
    Frames(2);
    ads->ShowInterstitialAd();
    // Raised from inside ShowInterstitialAd, before any frame has passed.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(Time::timeScale, 0);
    // The tap lands just after 1.5 s, under the two-second limit, and is ignored. Another 0.6 s
    // brings the ad past 2.1 s, and the same tap closes it.
    RunFor(1.5f);
    TapClose();
    EXPECT_EQ(house->showing(), HouseAds::Showing::Interstitial);
    RunFor(0.6f);
    TapClose();
    EXPECT_EQ(house->showing(), HouseAds::Showing::Nothing);
    // Longer than the result wait, which holds the game frozen after an interstitial too.
    RunFor(1.2f);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(ads->IsShowingAd());

    // Left alone, it goes after its full length; a used interstitial must be loaded again.
    ads->ShowInterstitialAd();
    EXPECT_FALSE(ads->IsShowingAd());
    AdsShower::LoadInterstitialAd();
    Frames(2);
    ads->ShowInterstitialAd();
    RunFor(HouseAds::InterstitialSeconds + 0.1f);
    EXPECT_EQ(house->showing(), HouseAds::Showing::Nothing);
}

// Plays the end of a game with a chosen number. Games 3 and 6 divide by three and show the ad,
// game 4 does not, and a rewarded video watched during game 3 cancels the one that was due.
TEST_F(AdsShowerTest, EveryThirdGameEndsWithAnInterstitialUnlessAVideoWasWatched) {
    struct Case {
        int game;
        bool watchedVideo;
        bool shown;
        const char* line; // the normal flow: a message, kept off the terminal
    } cases[] = {{3, false, true, "Showing Interstitial Ad"},
                 {4, false, false, "No need to show interstitial ad"},
                 {6, false, true, "Showing Interstitial Ad"},
                 {3, true, false, "Do not show interstitial after showing a rewarded video"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // The old world goes before the statics are reset and the new service is in place before
        // the new world's gateway starts, so nothing of one case reaches the next.
        world.reset();
        StaticReset::ResetAll();
        auto fresh = std::make_unique<HouseAds>(HouseAds::Fill::Always);
        // Pointed at the new service, or the checks below would look at the one from the previous
        // case.
        house = fresh.get();
        AdService::Use(std::move(fresh));
        NewWorld();
        log.Clear();
        // The counter adds the game now starting: a stored 2 becomes game 3.
        SettingsStore::SetInt(GameCounter::GameCounterKey, c.game - 1);
        int willShow = 0;
        EventSubscriptions subs;
        // Subscribed before the objects exist, because the event comes during their first frames.
        subs.Add(InterstitialAd::OnWillShow, [&] { ++willShow; });
        AdsShower* ads = MakeShower();
        world->Build([&] {
            world->CreateObject("InterstitialAd")->AddComponent<InterstitialAd>();
            world->CreateObject("GameCounter")->AddComponent<GameCounter>();
        });
        Frames(2);
        // The announcement is made at the start of the game, before a video can have been watched.
        // The case with the video therefore gets it as well, though its interstitial is dropped at
        // the end.
        EXPECT_EQ(willShow, c.shown || c.watchedVideo ? 1 : 0);
        if (c.watchedVideo) {
            ads->ShowRewardedVideoAd([] {}, [] {});
            // Runs past both the video and its result wait, so no rewarded ad is left on screen
            // when the level ends.
            RunFor(HouseAds::RewardedSeconds + AdsShower::ResultWaitRealSeconds + 0.1f);
        }
        // The decision falls inside this call, so the checks follow without a frame in between.
        Player::OnBeforeLevelEnd.Raise();
        EXPECT_TRUE(log.Contains(LogLevel::Message, c.line));
        EXPECT_FALSE(log.Contains(LogLevel::Warning, c.line));
        EXPECT_EQ(house->showing() == HouseAds::Showing::Interstitial, c.shown);
        EXPECT_EQ(Time::timeScale, c.shown ? 0 : 1);
        subs.Clear();
    }
}

TEST_F(AdsShowerTest, TheBannerLoadsOnceAndHidesOnlyWhenShown) {
    AdsShower* ads = MakeShower();
    ads->HideBanner(); // hidden already: nothing
    EXPECT_FALSE(house->bannerShown());
    ads->ShowBanerAtBottom();
    ads->ShowBanerAtBottom();
    // The second request finds the banner loaded and shown and must not load it again. Hiding
    // keeps it loaded, so the count is still 1 after it is shown once more.
    EXPECT_EQ(house->bannerLoads(), 1);
    EXPECT_TRUE(house->bannerShown());
    ads->HideBanner();
    EXPECT_FALSE(house->bannerShown());
    ads->ShowBanerAtBottom();
    EXPECT_EQ(house->bannerLoads(), 1);
    EXPECT_TRUE(house->bannerShown());

    // The strip is drawn over everything at the bottom of the screen.
    auto renderer = Renderer::CreateOffscreen(Screen::width(), Screen::height());
    ASSERT_NE(renderer, nullptr);
    renderer->Draw(*world);
    // The first picture row of the strip. On a screen 1000 rows high with a strip of 100 it would
    // be row 900: two rows below lies its edge, twenty rows above lies the scene.
    int top = Screen::height() - int(HouseAds::BannerHeight(Screen::width(), Screen::height())); // picture rows from the top
    Color edge = renderer->PixelAt(Screen::width() / 3, top + 2);              // the strip's gold edge
    Color above = renderer->PixelAt(Screen::width() / 3, top - 20);
    EXPECT_GT(edge.r, 0.8f);
    EXPECT_GT(edge.g, 0.6f);
    EXPECT_LT(above.r + above.g, 0.1f); // the empty scene
    ads->HideBanner();
    renderer->Draw(*world);
    EXPECT_LT(renderer->PixelAt(Screen::width() / 3, top + 2).r, 0.1f);
}

TEST_F(AdsShowerTest, ALaterGatewayDestroysItselfAndTheFirstKeepsServingAcrossScenes) {
    SceneManager::RegisterScene("with_ads",
                                [](World& w) { w.CreateObject("AdsShower")->AddComponent<AdsShower>(); });
    ASSERT_TRUE(world->LoadSceneNow("with_ads"));
    Frames(1);
    AdsShower* first = AdsShower::Instance;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(world->LoadSceneNow("with_ads"));
    // Gives the second scene's gateway time to find Instance taken and remove itself. The first
    // one has outlived the scene change.
    Frames(2);
    EXPECT_EQ(AdsShower::Instance, first);
    EXPECT_EQ(world->FindObjectsOfType<AdsShower>().size(), 1u);
    int rewards = 0;
    // The survivor must still be connected to the service, not merely exist.
    first->ShowRewardedVideoAd([&] { ++rewards; }, [] {});
    RunFor(HouseAds::RewardedSeconds + AdsShower::ResultWaitRealSeconds + 0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(house->initialised());
    // Nobody gave consent in this test, and the service is started all the same, without it.
    EXPECT_FALSE(house->hasConsent());
}

TEST_F(AdsShowerTest, TheApplicationKeyIsEightHexCharactersAndNeverLogged) {
    // The valid key mixes upper and lower case. The others are one character short, hold a letter
    // outside a to f, or are empty.
    for (auto [key, valid] : {std::pair{"0a1B2c3D", true}, std::pair{"0a1b2c3", false},
                              std::pair{"0a1b2c3g", false}, std::pair{"", false}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(AdAppKey(key).IsValid(), valid);
    }
    // Set before the gateway is made, which takes the key as it starts, and removed afterwards so
    // that later tests in this process do not see it.
    setenv(AdAppKey::EnvironmentVariable, "9f8e7d6c", 1);
    MakeShower();
    unsetenv(AdAppKey::EnvironmentVariable);
    EXPECT_TRUE(house->initialised());
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find("9f8e7d6c"), std::string::npos) << line;
}

TEST_F(AdsShowerTest, ScreensShowOrHideTheBannerAndTheGameOverControlsHideIt) {
    AdsShower* ads = MakeShower();
    world->Build([&] { world->CreateObject("BannerAd")->AddComponent<BannerAd>()->ShowBanner = true; });
    Frames(1);
    EXPECT_TRUE(log.Contains("SHOW BANNER"));
    EXPECT_TRUE(house->bannerShown());
    // The event takes the banner away at once, without waiting for a frame.
    GameOverParent::OnGameOverUiWillShow.Raise();
    EXPECT_TRUE(log.Contains("HIDE BANNER"));
    EXPECT_FALSE(house->bannerShown());

    // A screen without a banner keeps taking away one that shows up late.
    ads->ShowBanerAtBottom();
    world->Build([&] { world->CreateObject("BannerHider")->AddComponent<BannerHider>(); });
    Frames(1);
    EXPECT_FALSE(house->bannerShown());
    const float start = Time::time();
    // Runs frames up to a moment counted from `start`, so the overshoot of one step does not add
    // to the next.
    auto until = [&](float t) {
        while (Time::time() < start + t)
            Frames(1);
    };
    // The hider acts again at each of these moments. The banner is brought back every time and
    // must stay until 0.05 s before the moment and be gone 0.05 s after it.
    for (float at : {0.5f, 1.5f, 3.0f, 5.0f, 7.0f, 10.0f}) {
        SCOPED_TRACE(at);
        ads->ShowBanerAtBottom();
        until(at - 0.05f);
        EXPECT_TRUE(house->bannerShown());
        until(at + 0.05f);
        EXPECT_FALSE(house->bannerShown());
    }
    ads->ShowBanerAtBottom();
    until(12);
    EXPECT_TRUE(house->bannerShown()); // and then no more
}

TEST_F(AdsShowerTest, AnAdStandsStillWhileTheApplicationIsPaused) {
    AdsShower* ads = MakeShower();
    world->Build([&] { world->CreateObject("AdNetworkPause")->AddComponent<AdNetworkPause>(); });
    ads->ShowRewardedVideoAd([] {}, [] {});
    RunFor(5);
    world->SendApplicationPause(true);
    RunFor(30);
    EXPECT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    // The ad's own clock stopped at 5 s although 30 s went by, so after the pause just the
    // remainder has to be run.
    EXPECT_NEAR(house->shownFor(), 5, 0.1f);
    world->SendApplicationPause(false);
    RunFor(HouseAds::RewardedSeconds - 5 + 0.1f);
    EXPECT_EQ(house->showing(), HouseAds::Showing::Nothing);
    EXPECT_TRUE(ads->DidReward());
}
