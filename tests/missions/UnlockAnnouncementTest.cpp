// The home screen after a game with an unlock: the real "splash" scene reads the markers the unlock left,
// announces the avatar once and clears them.
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "gear/PlayerSelector.h"
#include "missions/MissionListener.h"
#include "missions/PlayerUnlockedEvent.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {
// Uses the real scene builder and the real store, so the unlock and the home screen meet only
// through what the store holds.
class UnlockAnnouncementTest : public TestWorld {
  public:
    UnlockAnnouncementTest() {
        // LoadSceneNow finds the scene by this name, so it has to be registered before the first
        // LoadHome.
        SceneManager::RegisterScene("splash", BuildSplashScene);
        assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked.Subscribe(
            [this](PlayerAvatar a) { announced.push_back(a); });
    }
    // The assertion leaves only this helper when it fails; the calling test goes on. The two
    // frames let the new scene act on the markers before anything is checked.
    void LoadHome() {
        ASSERT_TRUE(world->LoadSceneNow("splash"));
        Frames(2);
    }
    // Goes through all objects of the world because the pop-up must be found when it is switched
    // off too. Look it up again after each load rather than keeping the pointer.
    GameObject* PopUp() const {
        for (auto& o : world->objects())
            if (o->name == "NewMasterPopUp") return o.get();
        return nullptr;
    }
    // False as well when the scene has no logo.
    bool LogoIn(const char* state) const {
        GameObject* logo = world->Find("LogoBurst");
        return logo && logo->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // The glow behind the figure of `avatar`, shown for a newly unlocked one.
    bool GlowShown(PlayerAvatar avatar) const {
        // A missing figure reads as no glow, so the test also checks that the figure exists after
        // the second load.
        GameObject* figure = world->Find(std::string(EnumName(avatar)));
        GameObject* glow = figure ? figure->transform.Find("UnlockedShower/NewGlow")->gameObject() : nullptr;
        return glow && glow->activeInHierarchy();
    }

    TempDataDir data;
    std::vector<PlayerAvatar> announced;
};
} // namespace

TEST_F(UnlockAnnouncementTest, TheFirstHomeScreenAfterAnUnlockAnnouncesItOnceTheNextShowsNothing) {
    struct Case {
        PlayerAvatar avatar;
        const char* logoState;
    };
    // The first two are the ends of the total-score group and get the level_up logo; the other two
    // are won by a hit count and by late games and get unlocked.
    for (Case c : {Case{PlayerAvatar::FluffyDog, "level_up"}, Case{PlayerAvatar::MummyMia, "level_up"},
                   Case{PlayerAvatar::WhackBoy, "unlocked"}, Case{PlayerAvatar::AnarchyGirl, "unlocked"}}) {
        SCOPED_TRACE(ToString(c.avatar));
        // The fixture's list lives through all cases, so without this the second avatar would be
        // compared with two entries.
        announced.clear();
        MissionListener::UnlockPlayer(c.avatar);
        LoadHome();
        EXPECT_EQ(announced, std::vector<PlayerAvatar>{c.avatar});
        EXPECT_TRUE(LogoIn(c.logoState));
        ASSERT_NE(PopUp(), nullptr);
        EXPECT_TRUE(PopUp()->activeSelf());
        EXPECT_TRUE(GlowShown(c.avatar));
        // Clearing both markers during the first load is what keeps the second one quiet.
        EXPECT_EQ(SettingsStore::GetString(MissionListener::LastUnlockedPlayerKey), "");
        EXPECT_EQ(SettingsStore::GetInt(MissionListener::NewPlayerUnlockedKey), 0);

        // Its OK closes it.
        PopUp()
            ->transform.Find(std::string("Card/") + ObjectNames::NewMasterPopUpButton)
            ->gameObject()
            ->GetComponent<Button>()
            ->Press();
        EXPECT_FALSE(PopUp()->activeSelf());

        // Same store, new scene: the list still holds one avatar, so nothing was announced again.
        LoadHome();
        EXPECT_EQ(announced.size(), 1u);
        EXPECT_TRUE(LogoIn("idle"));
        EXPECT_FALSE(PopUp()->activeSelf());
        EXPECT_FALSE(GlowShown(c.avatar));
        EXPECT_NE(world->Find(std::string(EnumName(c.avatar))), nullptr) << "the new avatar stands there";
    }
}

TEST_F(UnlockAnnouncementTest, AHandEditedStoreReadsAsTheFirstAvatarWithOneWarningAndABadMarkerIsCleared) {
    // Neither name belongs to an avatar. The bad selection falls back to PlayerOne, and the bad
    // unlock marker is reported, announces nobody and is cleared.
    SettingsStore::SetString(PlayerSelector::SelectedAvatarNameKey, "GoldenGoose");
    SettingsStore::SetString(MissionListener::LastUnlockedPlayerKey, "NotAnAvatar");
    LoadHome();
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
    EXPECT_NE(world->Find("PlayerOne"), nullptr);
    // Counts rather than searches, so a warning repeated by each reader of the stored name would
    // fail.
    EXPECT_EQ(log.Count("Unknown selected avatar: GoldenGoose"), 1);
    EXPECT_EQ(log.Count("Unknown last unlocked avatar: NotAnAvatar"), 1);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(SettingsStore::GetString(MissionListener::LastUnlockedPlayerKey), "");
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}
