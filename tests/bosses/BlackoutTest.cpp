// The fight in the dark: the character's fade after serves and hits, and the camera's reduced layers.
#include "bosses/Blackout.h"
#include "bosses/BlackoutCamera.h"
#include "bosses/BossIntro.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scoring/Score.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

#include <string>
#include <vector>

namespace {
// A hand-made stage in place of a real fight: a character of two sprites, an object with the
// blackout, and a camera with a second one as the source of the dark mask. The tests raise the
// game's static events themselves, so no ball, wall or boss intro has to run.
class BlackoutTest : public TestWorld {
  public:
    Blackout* blackout = nullptr;
    SpriteRenderer* head = nullptr;
    SpriteRenderer* hiddenArm = nullptr; // switched off when the blackout starts, faded all the same
    Camera* camera = nullptr;
    Camera* darkLayers = nullptr;
    std::vector<std::string> cameraStates;

    // Has to run before any of the pointers is used. The fade time is passed on unchanged, zero
    // included.
    void Stage(float fadeTime) {
        world->Build([&] {
            GameObject* player = world->CreateObject("Player");
            head = world->CreateObject("head", player)->AddComponent<SpriteRenderer>();
            head->color = Color::Rgb(0x336699);
            GameObject* arm = world->CreateObject("arm", player);
            hiddenArm = arm->AddComponent<SpriteRenderer>();
            arm->SetActive(false);
            blackout = world->CreateObject("Boss")->AddComponent<Blackout>();
            blackout->PlayerObj = player;
            blackout->FadeTime = fadeTime;

            GameObject* cam = world->CreateObject("Camera");
            camera = cam->AddComponent<Camera>();
            camera->cullingMask = 0xFF;
            darkLayers = world->CreateObject("Values", cam)->AddComponent<Camera>();
            // Shares no bit with 0xFF, so comparing the mask shows clearly which of the two sets
            // is in use.
            darkLayers->cullingMask = 0x300;
            // Switched off so that it draws nothing itself; it is there to carry the mask.
            darkLayers->SetEnabled(false);
            auto c = AnimatorController::Make("cam");
            auto& base = c->AddLayer("Base Layer");
            base.AddState("light");
            base.AddState("dark");
            // A state apart from "light", so that a return to the light can be told from never
            // having left it.
            base.AddState("lit");
            base.AddAnyStateTransition("dark").OnTrigger("blackout");
            base.AddAnyStateTransition("lit").OnTrigger("light");
            cam->AddComponent<Animator>(c);
            cam->AddComponent<BlackoutCamera>()->BlackoutValues = darkLayers;
        });
        Frames(1);
    }
    float Alpha() const { return head->color.a; }
    // Tries the known names in turn, and gives "?" when the current state is none of them.
    std::string CameraState() const {
        AnimatorStateInfo s = camera->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
        for (const char* n : {"light", "dark", "lit"})
            if (s.IsName(n)) return n;
        return "?";
    }
    void Serve() { Player::OnServe.Raise(); }
    void HitBat() { Ball::OnHitBat.Raise(1, nullptr); }
};
} // namespace

TEST_F(BlackoutTest, BeforeTheBlackoutServesAndHitsChangeNothingVisible) {
    Stage(1);
    // The intro's end has not been raised yet, so the blackout has collected no sprites and this
    // serve has nothing to fade.
    Serve();
    RunFor(0.5f);
    HitBat();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(blackout->playerSprites().empty());
    EXPECT_EQ(camera->cullingMask, 0xFF);
}

TEST_F(BlackoutTest, AServeFadesTheCharacterOutAndAHitShowsItAndRestartsTheFade) {
    Stage(1);
    BossIntro::OnBossIntroDone.Raise();
    EXPECT_EQ(blackout->playerSprites().size(), 2u) << "switched-off parts are faded too";
    Serve();
    // Half of the one-second fade leaves about half the opacity. The tolerance of 0.03 allows for
    // a frame or two.
    RunFor(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(hiddenArm->color.a, 0.5f, 0.03f);
    EXPECT_EQ(head->color.r, Color::Rgb(0x336699).r) << "only the opacity changes";

    HitBat();
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the ball met the bat: full opacity at once";
    // Had the old fade gone on, a full second would be over by now and the opacity near 0. About
    // 0.5 shows that the hit set the time back.
    RunFor(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f) << "the fade began again from its start";
    // Together with the half second before, this makes 1.1 s, past the end of the fade, so the
    // opacity is exactly 0 and not merely close.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(blackout->isFade());

    // The game over shows the character; the explosion brings the light back and ends any fade.
    Serve();
    // The opacity is near 0.7 here, so the value of 1 after the game over is a real change.
    RunFor(0.3f);
    Score::OnGameOver.Raise(0, false);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(blackout->isFade()) << "a running fade goes on after the game over";
    WallExploder::OnExplode.Raise();
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(blackout->isFade());
}

TEST_F(BlackoutTest, WithNoFadeTimeTheCharacterStaysAtFullOpacityAndTheFadeNeverEnds) {
    Stage(0);
    BossIntro::OnBossIntroDone.Raise();
    Serve();
    // Zero is not taken as an instant fade: two seconds on, the opacity has not dropped and the
    // fade still counts as running.
    RunFor(2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(blackout->isFade());
}

TEST_F(BlackoutTest, TheCameraDrawsTheDarkLayersAfterTheCurtainAndAllOfThemAgainInTheLight) {
    Stage(1);
    BossIntro::OnBossIntroDone.Raise();
    Frames(1);
    EXPECT_EQ(CameraState(), "dark");
    // The animator turns dark within a frame of the event, but the mask waits for the curtain:
    // unchanged at about 0.15 s, switched by about 0.25 s.
    RunFor(0.15f);
    EXPECT_EQ(camera->cullingMask, 0xFF) << "the curtain is still falling";
    RunFor(0.1f);
    EXPECT_EQ(camera->cullingMask, 0x300);

    WallExploder::OnExplode.Raise();
    // The way back has no such delay; one frame is enough for both the mask and the animator.
    Frames(1);
    EXPECT_EQ(camera->cullingMask, 0xFF);
    EXPECT_EQ(CameraState(), "lit");
}

TEST_F(BlackoutTest, LightComingBeforeTheCurtainHasFallenLeavesTheFieldLit) {
    Stage(1);
    BossIntro::OnBossIntroDone.Raise();
    RunFor(0.1f);
    WallExploder::OnExplode.Raise();
    // Runs well past the quarter second at which the dark mask would have been put in, so a switch
    // left pending by the explosion would show up here.
    RunFor(0.5f);
    EXPECT_EQ(camera->cullingMask, 0xFF);
}

TEST_F(BlackoutTest, AFadeRunningWhenTheCharacterGoesAtTheLevelsEndTouchesNothing) {
    Stage(1);
    BossIntro::OnBossIntroDone.Raise();
    Serve();
    RunFor(0.3f);
    Score::OnGameOver.Raise(0, false);
    // Raised while the character still exists, so that listeners can let go of it before it is
    // destroyed on the next line.
    Player::OnBeforeLevelEnd.Raise();
    // The head's parent is the player object, so the switched-off arm goes with it.
    Destroy(head->gameObject()->parent()); // the character leaves for the game-over panel
    RunFor(1); // the fade runs on (the sanitizer build sees any touch of the freed character)
    EXPECT_TRUE(blackout->playerSprites().empty());
    EXPECT_EQ(blackout->PlayerObj, nullptr);
}
