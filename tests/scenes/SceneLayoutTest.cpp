// Every screen as a person sees it at three window shapes, once it has settled: no two texts over each
// other, none cut by the screen's edge or by its card, and nothing a player reads or taps under the banner.
#include "app/FirstTimeChecker.h"
#include "bosses/BossLevel.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "game/StoredDateTime.h"
#include "missions/MissionEvents.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "rally/IsWhackingOnGround.h"
#include "scenes/Scenes.h"
#include "services/AdService.h"
#include "services/ConsentHandler.h"
#include "services/HouseAds.h"
#include "support/LayoutProbe.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "ui/PushAboveBanner.h"
#include "wall/WallExploder.h"

#include <string>
#include <utility>

namespace {
constexpr std::pair<int, int> Shapes[] = {{1080, 1920}, {720, 1280}, {1280, 720}};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += "\n  " + l;
    return all;
}

class SceneLayoutTest : public TestWorld, public ::testing::WithParamInterface<const char*> {
  protected:
    SceneLayoutTest() {
        RegisterScenes();
        DeviceClock::Set(DateTime(2026, 12, 24, 10, 0, 0, DateTimeKind::Local), 0);
        Input::Clear();
    }
    ~SceneLayoutTest() override {
        Input::Clear();
        Screen::SetSize(1080, 1920);
    }

    // The home screen first, as a player comes from it, so its banner is up when the scene opens.
    void Open(const char* scene, int w, int h) {
        Screen::SetSize(w, h);
        ASSERT_TRUE(world->LoadSceneNow("splash"));
        RunFor(1);
        ASSERT_TRUE(world->LoadSceneNow(scene));
    }

    void CheckLayout(int w, int h) {
        SCOPED_TRACE(SceneManager::ActiveSceneName() + " at " + std::to_string(w) + "x" + std::to_string(h));
        std::vector<std::string> faults = LayoutProbe::Faults(w, h);
        EXPECT_TRUE(faults.empty()) << Lines(faults);
        auto* ads = dynamic_cast<HouseAds*>(&AdService::Current());
        if (!ads || !ads->bannerShown()) return;
        float banner = HouseAds::BannerHeight(w, h);
        std::vector<std::string> under;
        for (const DrawnText& t : LayoutProbe::VisibleTexts())
            if (t.block.yMin() < banner && t.block.yMax() > 0) under.push_back(t.path + " \"" + t.text->text + "\"");
        for (const auto& [path, r] : LayoutProbe::Controls())
            if (r.yMin() < banner && r.yMax() > 0 && r.xMax() > 0 && r.xMin() < w) under.push_back(path);
        EXPECT_TRUE(under.empty()) << "under the banner:" << Lines(under);
    }

    TempDataDir data;
};
} // namespace

TEST_P(SceneLayoutTest, SettledTextsNeitherCollideNorGetCutAndTheBannerCoversNothing) {
    ConsentHandler::SaveConsent(true);
    for (auto [w, h] : Shapes) {
        Open(GetParam(), w, h);
        RunFor(3);
        CheckLayout(w, h);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneLayoutTest,
                         ::testing::Values("consent_check", "logo", "splash", "game_pell", "2players", "winner",
                                           "winner2", "leaderboard", "boss_challenge", "goodies",
                                           "goodies_machine_2"),
                         [](const auto& info) { return std::string(info.param); });

// The home screen a player comes back to after an unlock, the level bar showing: the logo's burst, the
// pop-up over a dimmed menu, and the figure's glow.
TEST_F(SceneLayoutTest, TheHomeScreenAnnouncingAnUnlockKeepsItsTextsApart) {
    ConsentHandler::SaveConsent(true);
    SettingsStore::SetInt(FirstTimeChecker::UserDidOpen, 1);
    for (auto [w, h] : Shapes) {
        Screen::SetSize(w, h);
        MissionListener::UnlockPlayer(PlayerAvatar::WhackBoy);
        ASSERT_TRUE(world->LoadSceneNow("splash"));
        RunFor(1.2f);
        ASSERT_NE(world->Find("NewMasterPopUp"), nullptr);
        CheckLayout(w, h);
    }
}

// A boss fight at its busiest: the boss's name and bar, a ground hit's bonus, a mission's banner, the
// praise of an explosion and then the smash prompt, all at once where they can be.
TEST_F(SceneLayoutTest, ABossFightsMessagesShareOneLaneBelowTheScore) {
    ConsentHandler::SaveConsent(true);
    for (auto [w, h] : Shapes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        BossLevel::EnableSingleBossLevel(Boss::ZigZag);
        Screen::SetSize(w, h);
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        Frames(2);
        Input::Tap({float(w) / 2, float(h) / 4});
        RunFor(1);
        CheckLayout(w, h); // the serve's tip to jump
        Input::Tap({float(w) / 2, float(h) / 4});
        RunFor(0.5f);
        Ball* ball = world->FindObjectOfType<Ball>();
        ASSERT_NE(ball, nullptr);
        IsWhackingOnGround::OnHitBallOnGround.Raise();
        Ball::OnAfterHitBatEvents.Raise(1, &ball->transform());
        Frames(15);
        CheckLayout(w, h);

        MissionListener* mission = world->FindObjectOfType<MissionListener>();
        ASSERT_NE(mission, nullptr);
        MissionEvents::OnMissionEvent.Raise(mission);
        RunFor(0.6f);
        CheckLayout(w, h);

        WallExploder* exploder = world->FindObjectOfType<WallExploder>();
        ASSERT_NE(exploder, nullptr);
        exploder->EnableExploding();
        exploder->PrepareToExplode();
        exploder->Explode(ball->BallCollider);
        RunFor(0.5f);
        CheckLayout(w, h);
        RunFor(4);
        CheckLayout(w, h);
    }
}
