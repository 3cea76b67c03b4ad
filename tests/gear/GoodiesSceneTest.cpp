// The gear screen "goodies" as a person uses it, through touches: the ring spins and selects the avatar
// in front or opens its mission, the balls and bats select or invite to the machine, the camera pans.
#include "scenes/GoodiesScene.h"
#include "camera/PanningOnlyCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gear/BallSelector.h"
#include "gear/BatSelector.h"
#include "gear/CircleSnapper.h"
#include "gear/GearLocker.h"
#include "gear/GearScreenBat.h"
#include "gear/PlayerSelector.h"
#include "gear/SnapSelector.h"
#include "missions/MissionListener.h"
#include "missions/PlayerAvatarUnlocker.h"
#include "missions/PlayerText.h"
#include "rally/Player.h"
#include "engine/system/StaticReset.h"
#include "scenes/ObjectNames.h"
#include "support/TestWorld.h"
#include "ui/GreyScaler.h"

namespace {
constexpr float RingScreenY = 1000; // a height where a drag spins the ring

class GoodiesSceneTest : public TestWorld {
  public:
    GoodiesSceneTest() {
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene(GoodiesSceneName, BuildGoodiesScene);
        for (const char* other : {"splash", "game_pell"})
            SceneManager::RegisterScene(other, [](World& w) { w.CreateObject("Elsewhere"); });
    }

    void Load() {
        ASSERT_TRUE(world->LoadSceneNow(GoodiesSceneName));
        Frames(2);
    }
    float RingAngle() const {
        return CircleSnapper::NormalizedAngle(world->Find("Ring")->transform.localEulerAngles().y);
    }
    // A slow drag: `pixels` to the side in steps of about 11 pixels (one degree of the ring each), lifted
    // without a fling, then the glide, the snap and the select delay.
    void TurnRing(float pixels) {
        Vector2 p{540, RingScreenY};
        Input::FingerDown(0, p);
        Frames(1);
        int steps = int(std::abs(pixels) / 11.1f);
        for (int i = 0; i < steps; ++i) {
            p.x += pixels / float(steps);
            Input::FingerMove(0, p);
            Frames(1);
        }
        Input::FingerUp(0, p);
        Frames(90);
    }
    void TapScreen(Vector2 screen) {
        Input::Tap(screen);
        Frames(2);
    }
    Vector2 ScreenOf(const char* object) const {
        Vector3 w = world->Find(object)->transform.position();
        Vector3 s = Camera::main()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    void TapButton(const char* name) {
        GameObject* o = world->Find(name);
        ASSERT_NE(o, nullptr) << name;
        TapScreen(o->GetComponent<Button>()->rectTransform()->screenRect().center());
    }
    bool Active(const char* name) const { return world->Find(name) != nullptr; }
    Button* PlayButton() const { return world->Find(ObjectNames::PlayButton)->GetComponent<Button>(); }
};
} // namespace

TEST_F(GoodiesSceneTest, TheRingStartsOnTheSelectedAvatarAndASpinSelectsAnUnlockedOne) {
    MissionListener::UnlockPlayer(PlayerAvatar::CalamityRodent);
    MissionListener::UnlockPlayer(PlayerAvatar::EveningElf);
    PlayerSelector::Select(PlayerAvatar::EveningElf);
    Load();
    EXPECT_NEAR(RingAngle(), 360 - 4 * 15, 1e-3f);

    TurnRing(2 * 15 / 0.09f); // two slots to the right: entry 2, before the selected 4, comes to the front
    EXPECT_NEAR(RingAngle(), 330, 1e-3f);
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::CalamityRodent);
    for (PlayerAvatarUnlocker* u : world->FindObjectsOfType<PlayerAvatarUnlocker>()) {
        if (u->PlayerAvatar == PlayerAvatar::CalamityRodent) {
            EXPECT_TRUE(u->Selected->enabled());
        }
        if (u->PlayerAvatar == PlayerAvatar::EveningElf) {
            EXPECT_FALSE(u->Selected->enabled());
        }
    }
    EXPECT_TRUE(PlayButton()->enabled());
    // Only the entry in front shows its name and line.
    for (PlayerText* t : world->FindObjectsOfType<PlayerText>()) {
        SCOPED_TRACE(ToString(t->_playerAvatar));
        bool front = t->_playerAvatar == PlayerAvatar::CalamityRodent;
        EXPECT_EQ(t->gameObject()->transform.Find("Label")->localScale().x > 0, front);
        if (front) {
            EXPECT_EQ(t->_title->text, "CALAMITY RODENT");
            EXPECT_EQ(t->_subTitle->text, "\nREADY TO PLAY");
        }
    }
}

TEST_F(GoodiesSceneTest, ALockedAvatarInFrontOpensItsMissionAndKeepsTheSelection) {
    Load();
    EXPECT_FALSE(Active("MissionPopUpWhackBoy"));
    TurnRing(-15 / 0.09f); // WhackBoy, locked on a fresh install
    EXPECT_NEAR(RingAngle(), 345, 1e-3f);
    EXPECT_TRUE(Active("MissionPopUpWhackBoy"));
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
    EXPECT_FALSE(PlayButton()->enabled());
    for (PlayerAvatarUnlocker* u : world->FindObjectsOfType<PlayerAvatarUnlocker>())
        if (u->PlayerAvatar == PlayerAvatar::WhackBoy) {
            EXPECT_TRUE(u->GreyScaler->Grey);
        }

    // While the mission is open, a tap on a locked ball does nothing.
    TapScreen(ScreenOf("BallPinotNoir"));
    EXPECT_FALSE(Active("GearPopUp"));
    // Nor does a swipe turn the ring under it.
    TurnRing(15 / 0.09f);
    EXPECT_NEAR(RingAngle(), 345, 1e-3f);

    TapButton(ObjectNames::OkButton);
    EXPECT_FALSE(Active("MissionPopUpWhackBoy"));
    TurnRing(15 / 0.09f); // back to PlayerOne, the selected one: nothing to select, play again
    EXPECT_NEAR(RingAngle(), 0, 1e-3f);
    EXPECT_TRUE(PlayButton()->enabled());
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
}

TEST_F(GoodiesSceneTest, BallsAndBatsSelectWhenWonAndInviteToTheMachineWhenLocked) {
    GearLocker::Unlock(BatSprite::DarkScepter);
    Load();
    auto grey = [&](const char* entry) { return world->Find(entry)->GetComponent<GreyScaler>()->Grey; };
    auto glowing = [&](const char* entry) {
        return world->Find(entry)->transform.Find("glow")->gameObject()->activeSelf();
    };
    EXPECT_FALSE(grey("BallFreshSnow"));
    EXPECT_TRUE(grey("BallPinotNoir"));
    EXPECT_TRUE(glowing("BallFreshSnow"));
    EXPECT_FALSE(glowing("BallPinotNoir"));
    // The grey shows in the picture's material.
    EXPECT_EQ(world->Find("BallPinotNoir")
                  ->transform.Find("picture")
                  ->gameObject()
                  ->GetComponent<SpriteRenderer>()
                  ->material,
              Material::GreyScale());

    TapScreen(ScreenOf("BallPinotNoir"));
    EXPECT_TRUE(Active("GearPopUp"));
    EXPECT_EQ(BallSelector::GetSelectedFromDb(), BallSprite::FreshSnow);
    // With the pop-up open nothing is selected, even the bat that is won.
    world->Find("BatDarkScepter")->GetComponent<GearScreenBat>()->Select();
    EXPECT_EQ(BatSelector::GetSelectedBatFromDb(), BatSprite::GameTime);

    TapButton(ObjectNames::OkButton);
    EXPECT_FALSE(Active("GearPopUp"));
    world->Find("BatDarkScepter")->GetComponent<GearScreenBat>()->Select();
    EXPECT_EQ(BatSelector::GetSelectedBatFromDb(), BatSprite::DarkScepter);
    EXPECT_EQ(SettingsStore::GetString("i_like_ike"), "DarkScepter");
    Frames(1);
    EXPECT_TRUE(glowing("BatDarkScepter"));
    EXPECT_FALSE(glowing("BatGameTime"));
}

TEST_F(GoodiesSceneTest, ADragPansTheCameraWithinItsRectangleAndIsNoTap) {
    GearLocker::Unlock(BallSprite::GarterSnake);
    Load();
    auto* pan = Camera::main()->GetComponent<PanningOnlyCamera>();
    Vector2 start = ScreenOf("BallGarterSnake");
    Input::FingerDown(0, start);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        Input::FingerMove(0, start + Vector2{0, 60.0f * float(i)});
        Frames(1);
    }
    Input::FingerUp(0, start + Vector2{0, 1200});
    Frames(60);
    float y = Camera::main()->transform().position().y;
    EXPECT_LT(y, -5);        // the content followed the finger up
    EXPECT_GE(y, pan->MinY); // and stopped at the rectangle's edge
    EXPECT_TRUE(PanningOnlyCamera::DidMove());
    EXPECT_EQ(BallSelector::GetSelectedFromDb(), BallSprite::FreshSnow) << "a drag is no tap";

    // Panned down, the bats are in reach; a tap selects what is under the finger.
    GearLocker::Unlock(BatSprite::BlingKing);
    world->Find("BatBlingKing")->GetComponent<GearScreenBat>()->Select();
    EXPECT_EQ(BatSelector::GetSelectedBatFromDb(), BatSprite::BlingKing);
    TapScreen(ScreenOf("BallGarterSnake"));
    EXPECT_EQ(BallSelector::GetSelectedFromDb(), BallSprite::GarterSnake);
}

TEST_F(GoodiesSceneTest, ThePlayButtonStartsASinglePlayerGameAndHomeGoesHome) {
    for (const char* button : {ObjectNames::PlayButton, ObjectNames::HomeButton}) {
        SCOPED_TRACE(button);
        Player::IsSinglePlayer = false;
        Load();
        TapButton(button);
        RunFor(1.5f);
        EXPECT_EQ(world->activeSceneName(),
                  std::string(button) == ObjectNames::PlayButton ? "game_pell" : "splash");
        if (std::string(button) == ObjectNames::PlayButton) {
            EXPECT_TRUE(Player::IsSinglePlayer);
        }
    }
}

// A camera drag while the ring waits to select puts the selection off, not away: once the finger lifts,
// the avatar in front is selected (or its mission opens) and the play button shows what it calls for.
TEST_F(GoodiesSceneTest, ACameraDragDuringTheSelectDelayStillSelectsTheAvatarInFront) {
    struct Case {
        const char* what;
        float ringPixels;
        int dragFrames; // the select delay is 18 frames
        PlayerAvatar selected;
        bool play;
        const char* popUp;
    };
    for (const Case& c :
         {Case{"unlocked, long drag", -2 * 15 / 0.09f, 40, PlayerAvatar::CalamityRodent, true, nullptr},
          Case{"unlocked, short drag", -2 * 15 / 0.09f, 4, PlayerAvatar::CalamityRodent, true, nullptr},
          Case{"locked", -15 / 0.09f, 40, PlayerAvatar::PlayerOne, false, "MissionPopUpWhackBoy"}}) {
        SCOPED_TRACE(c.what);
        world.reset();
        StaticReset::ResetAll();
        world = std::make_unique<World>();
        SettingsStore::DeleteAll();
        Input::Clear();
        SceneManager::RegisterScene(GoodiesSceneName, BuildGoodiesScene);
        MissionListener::UnlockPlayer(PlayerAvatar::CalamityRodent);
        PlayerSelector::Select(PlayerAvatar::PlayerOne);
        Load();
        int pans = 0;
        auto panned = PanningOnlyCamera::OnPanMove.Subscribe([&](GameObject*) { ++pans; });
        int named = 0;
        auto delayed = SnapSelector::OnDelayedSnap.Subscribe([&](PlayerAvatar) { ++named; });
        int snaps = 0;
        auto snapped = CircleSnapper::OnSnapEnd.Subscribe([&](CircleSnapper*, float) { ++snaps; });
        // A slow turn of the ring, lifted without a fling, then the snap.
        Vector2 p{540, RingScreenY};
        Input::FingerDown(0, p);
        Frames(1);
        const int steps = int(std::abs(c.ringPixels) / 11.1f);
        for (int i = 0; i < steps; ++i) {
            p.x += c.ringPixels / float(steps);
            Input::FingerMove(0, p);
            Frames(1);
        }
        Input::FingerUp(0, p);
        for (int i = 0; i < 120 && snaps == 0; ++i)
            Frames(1);
        ASSERT_EQ(snaps, 1);
        // At once a drag of the camera, from the gear below the ring.
        Vector2 q = ScreenOf("BallGarterSnake");
        Input::FingerDown(0, q);
        Frames(1);
        for (int i = 1; i <= c.dragFrames; ++i) {
            Input::FingerMove(0, q + Vector2{0, 4.0f * float(i)});
            Frames(1);
        }
        Input::FingerUp(0, q + Vector2{0, 4.0f * float(c.dragFrames)});
        Frames(60);
        CircleSnapper::OnSnapEnd.Unsubscribe(snapped);
        PanningOnlyCamera::OnPanMove.Unsubscribe(panned);
        SnapSelector::OnDelayedSnap.Unsubscribe(delayed);
        EXPECT_EQ(named, 1) << "the avatar in front is named once";
        ASSERT_GT(pans, 0) << "the camera was dragged";
        EXPECT_EQ(snaps, 1) << "the ring did not move again";
        EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), c.selected);
        EXPECT_EQ(PlayButton()->enabled(), c.play);
        if (c.popUp) {
            EXPECT_TRUE(Active(c.popUp));
        }
        if (c.play) {
            for (PlayerText* t : world->FindObjectsOfType<PlayerText>())
                if (t->_playerAvatar == c.selected) {
                    EXPECT_EQ(t->_title->text, "CALAMITY RODENT") << "its name is shown";
                }
        }
    }
}
