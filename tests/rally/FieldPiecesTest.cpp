// The small components around the rally: the touch reader, the top speed, hints, shadow, ceiling,
// slow motion and the miss-zone sounds.
#include "RallyRig.h"

#include "bosses/BossLevel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "rally/BallShadow.h"
#include "rally/BooHandler.h"
#include "rally/Ceiling.h"
#include "rally/ForceBallSpeed.h"
#include "rally/InputHandler.h"
#include "rally/PlaySoundOnBallHit.h"
#include "rally/ServeText.h"
#include "rally/ShowCanvasAfterServe.h"
#include "rally/SlowMoCollider.h"
#include "revive/ExtraLifePowerUp.h"
#include "scoring/Score.h"
#include "scoring/TotalScoreCounter.h"
#include "support/TestWorld.h"

namespace {
constexpr float Step = 0.02f;

// Each test builds just the pieces it needs, mostly around the ball rig. The store is emptied
// first because the total score in it sets the ball's level.
class FieldPiecesTest : public TestWorld {
  public:
    FieldPiecesTest() { SettingsStore::DeleteAll(); }

    // A generated tone, so the sound tests need no audio file.
    const AudioClip* Clip() {
        SoundRecipe r;
        r.Tone(440, 0.5f);
        return AudioClip::Create("test_tone", r);
    }
    // Builds an object with a trigger box and the wanted component, and returns the component. As
    // a trigger, the box notices the ball without stopping it.
    template <class C> C* TriggerArea(const char* name, Vector2 at, Vector2 size) {
        C* c = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject(name);
            o->transform.SetPosition(at);
            o->AddComponent<BoxCollider2D>(size)->SetIsTrigger(true);
            c = o->AddComponent<C>();
        });
        return c;
    }
    // Adds a new source at every call, so two calls on one object give two sources that can be
    // checked apart.
    AudioSource* Source(GameObject* on) {
        auto* s = on->AddComponent<AudioSource>();
        s->clip = Clip();
        return s;
    }
};
} // namespace

TEST_F(FieldPiecesTest, TouchesBecomeTapsAtWorldPointsExceptOnThePauseButton) {
    InputHandler* input = nullptr;
    Button* pause = nullptr;
    world->Build([&] {
        GameObject* cam = world->CreateObject("camera");
        // Moved off the origin, so a reader that forgets the camera's position would give 0
        // instead of 10 for a tap in the middle.
        cam->transform.SetPosition({10, 0, 0});
        cam->AddComponent<Camera>()->orthographicSize = 5;
        Canvas* canvas = UiFactory::CreateCanvas(*world, "ui");
        // Top right corner of the 1080 x 1920 screen.
        pause = UiFactory::CreateButton("pause", canvas->gameObject(), {440, 860}, {200, 200}, nullptr,
                                        Color::white());
        input = world->CreateObject("input")->AddComponent<InputHandler>();
        input->PauseBtn = pause;
    });
    std::vector<Vector2> taps;
    int moved = 0, ended = 0;
    EventSubscriptions subs;
    // The start event is shared by all readers, while moved and ended belong to this one.
    subs.Add(InputHandler::DidTouchStart, [&](Vector2 p) { taps.push_back(p); });
    subs.Add(input->DidTouchMoved, [&](TouchMoved) { ++moved; });
    subs.Add(input->DidTouchEnd, [&](Vector2, Vector2) { ++ended; });
    Frames(1);

    Input::FingerDown(0, {540, 960}); // the screen's centre: the camera's position
    Frames(1);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 10, 1e-3f);
    EXPECT_NEAR(taps[0].y, 0, 1e-3f);
    Input::FingerDown(1, {100, 100}); // a second finger while the first is down: no tap
    Input::FingerMove(0, {600, 960});
    Frames(1);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(moved, 1);
    // Both fingers are lifted but only one end is expected: just the finger that began the touch
    // is followed.
    Input::FingerUp(0, {600, 960});
    Input::FingerUp(1, {100, 100});
    Frames(2);
    EXPECT_EQ(ended, 1);

    // A touch on the pause button drops the frame's other touches too.
    Input::FingerDown(0, {300, 300});
    Input::FingerDown(1, {980, 1820});
    Frames(1);
    EXPECT_EQ(taps.size(), 1u);
    // Drops the two fingers still held down, so that the next tap counts as a first finger again.
    Input::Clear();
    Frames(1);

    // The same tap is made twice, once while ignored and once after ReadInput. The count goes from
    // 1 to 2, so the ignored one is lost and not delivered later.
    input->IngoreInput();
    Input::Tap({300, 300});
    Frames(2);
    EXPECT_EQ(taps.size(), 1u);
    input->ReadInput();
    Input::Tap({300, 300});
    Frames(2);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(FieldPiecesTest, TopSpeedByLevelForcedLevelAndBossLevel) {
    struct Case {
        const char* what;
        int totalScore;
        bool force;
        int forcedLevel;
        int bossBefore; // 1: boss level announced before the ball's first frame, 2: after, 0: none
        int expected;
    } cases[] = {
        {"level 1", 0, false, 0, 0, 20},          {"level 2", 150, false, 0, 0, 22},
        {"level 3", 799, false, 0, 0, 24},        {"level 4", 800, false, 0, 0, 30},
        {"level 9", 99999, false, 0, 0, 30},      {"forced level 7", 0, true, 7, 0, 30},
        {"forced level 2", 5000, true, 2, 0, 22}, {"boss first", 0, false, 0, 1, 17},
        {"boss later", 0, false, 0, 2, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset();
        StaticReset::ResetAll();
        SettingsStore::DeleteAll();
        // Each row checks whether the warning was logged, so one left from an earlier row would
        // spoil the result.
        log.Clear();
        NewWorld();
        SettingsStore::SetInt(TotalScoreCounter::Key, c.totalScore);
        BallRig rig = MakeBall(*world, true);
        // No level has a top speed of 17, so that value can come only from the boss rule.
        rig.topSpeed->BossLevelTopSpeed = 17;
        // Set before the first frame, which is when the ball takes its level.
        rig.topSpeed->ForceLevel = c.force;
        rig.topSpeed->ForcedLevel = c.forcedLevel;
        if (c.bossBefore == 1) BossLevel::OnIsBossLevel.Raise();
        Frames(1);
        // By now the ball has taken its level, and the boss speed must still replace it.
        if (c.bossBefore == 2) BossLevel::OnIsBossLevel.Raise();
        EXPECT_EQ(rig.topSpeed->GetTopSpeed(), c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "ForceLevel is on!"), c.force);
    }
}

TEST_F(FieldPiecesTest, ForceBallSpeedPinsLaterBalls) {
    BallRig rig = MakeBall(*world, true);
    world->Build([&] { world->CreateObject("force")->AddComponent<ForceBallSpeed>()->ForcedLevel = 5; });
    // The ball was added first, so its first frame took the level before the debug setting ran.
    Frames(1);
    EXPECT_TRUE(log.Contains("Forcing Level 3 Ball Speed"));
    EXPECT_TRUE(rig.topSpeed->ForceLevel);
    EXPECT_EQ(rig.topSpeed->ForcedLevel, 5);
    EXPECT_EQ(rig.topSpeed->GetTopSpeed(), 20); // the ball's first frame was earlier
    BallRig later = MakeBall(*world, true);
    // This ball is told before its first frame, so level 5 gives it 30, while the first one was
    // told too late and keeps 20.
    later.topSpeed->ForceLevel = true;
    later.topSpeed->ForcedLevel = 5;
    Frames(1);
    EXPECT_EQ(later.topSpeed->GetTopSpeed(), 30);
}

TEST_F(FieldPiecesTest, ServeHintsFollowTheServer) {
    ServeText* forOne = nullptr;
    ServeText* forTwo = nullptr;
    ShowCanvasAfterServe* afterServe = nullptr;
    world->Build([&] {
        forOne = world->CreateObject("hint1")->AddComponent<ServeText>();
        forTwo = world->CreateObject("hint2")->AddComponent<ServeText>();
        // By default a hint is meant for player one, so only the second needs the flag changed.
        forTwo->ShowForPlayerOne = false;
        Canvas* canvas = UiFactory::CreateCanvas(*world, "later");
        afterServe = canvas->gameObject()->AddComponent<ShowCanvasAfterServe>();
    });
    Frames(1);
    Canvas* canvas = afterServe->GetComponent<Canvas>();
    // The canvas component is switched off, not the object, so it can still hear the serve that
    // turns it on.
    EXPECT_FALSE(canvas->enabled());
    // A two-player point served by player two.
    Player::OnPlayerServing.Raise(false, nullptr);
    EXPECT_FALSE(forOne->gameObject()->activeSelf());
    EXPECT_TRUE(forTwo->gameObject()->activeSelf());
    // One event does both: it hides the hint that was left and shows the canvas.
    Player::OnServe.Raise();
    EXPECT_FALSE(forTwo->gameObject()->activeSelf());
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(FieldPiecesTest, ShadowFollowsTheBallAndGrowsTowardsTheGround) {
    BallRig rig = MakeBall(*world);
    BallShadow* shadow = nullptr;
    world->Build([&] {
        GameObject* s = world->CreateObject("shadow");
        s->transform.SetPosition({0, -4.5f, 0});
        shadow = s->AddComponent<BallShadow>();
        shadow->BallTransform = &rig.obj->transform;
        shadow->ShadowSizeBottom = 1;
        shadow->ShadowSizeTop = 0.2f;
    });
    // The size runs evenly from 1 at a ball height of -4.16 to 0.2 at 4.5. Halfway, at 0.17, it is
    // (1 + 0.2) / 2 = 0.6. Below and above that range it stays at the nearer end, as at -9 and 9.
    struct Case {
        Vector2 ball;
        float scale;
    } cases[] = {{{3, -4.16f}, 1}, {{-2, -9}, 1}, {{5, 4.5f}, 0.2f}, {{1, 0.17f}, 0.6f}, {{1, 9}, 0.2f}};
    for (const Case& c : cases) {
        rig.obj->transform.SetPosition(c.ball);
        Frames(1, Step);
        EXPECT_NEAR(shadow->transform().position().x, c.ball.x, 0.2f);
        // The shadow follows the ball sideways only; its height is the one it was placed at.
        EXPECT_EQ(shadow->transform().position().y, -4.5f);
        EXPECT_NEAR(shadow->transform().localScale().x, c.scale, 0.02f);
        EXPECT_EQ(shadow->transform().localScale().x, shadow->transform().localScale().y);
    }
    EventSubscriptions subs;
    // Without any listener of OnMiss the ball would only lose its collider, so an empty one makes
    // sure that this is a full miss.
    subs.Add(Ball::OnMiss, [] {});
    rig.ball->BallMiss();
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
}

TEST_F(FieldPiecesTest, CeilingFlashesAForceFieldAtTheBall) {
    BallRig rig = MakeBall(*world);
    GameObject* flashTemplate = nullptr;
    world->Build([&] {
        GameObject* ceiling = world->CreateObject("ceiling");
        ceiling->transform.SetPosition({0, 5, 0});
        ceiling->AddComponent<BoxCollider2D>(Vector2{30, 1});
        // A template, not an object in play: each flash is a copy, found later as flash(Clone).
        flashTemplate = world->CreateTemplate("flash");
        flashTemplate->transform.SetPosition({0, 4.5f, 0});
        ceiling->AddComponent<Ceiling>()->ForceFieldObj = flashTemplate;
    });
    rig.obj->transform.SetPosition({3, 3});
    Frames(1, Step);
    // The ceiling's underside is at 4.5, so from 3 the ball needs at most 0.15 s to reach it.
    rig.body->SetVelocity({0, 10});
    RunFor(0.3f, Step);
    GameObject* flash = world->Find("flash(Clone)");
    ASSERT_NE(flash, nullptr);
    // Only x follows the ball, with a fixed shift to the left; the height comes from the template.
    EXPECT_NEAR(flash->transform.position().x, 3 - 22.19f, 1e-3f);
    EXPECT_EQ(flash->transform.position().y, 4.5f);
}

TEST_F(FieldPiecesTest, SlowMoColliderSlowsTimeAndTheBall) {
    BallRig rig = MakeBall(*world);
    // The area covers x from 1.5 to 2.5, in the path of a ball that starts at 0.
    auto* slow = TriggerArea<SlowMoCollider>("slow", {2, 0}, {1, 3});
    slow->TimeScale = 0.5f;
    slow->BallSlowDown = 2;
    int raised = 0;
    EventSubscriptions subs;
    subs.Add(SlowMoCollider::OnSlowMo, [&] { ++raised; });
    Frames(1, Step);
    rig.body->SetVelocity({10, 0});
    RunFor(0.3f, Step);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("slomo collider"));
    EXPECT_EQ(Time::timeScale, 0.5f);
    // BallSlowDown divides the speed: 10 / 2 = 5. This is separate from the time scale, which
    // slows everything else as well.
    EXPECT_NEAR(rig.body->velocity().x, 5, 1e-4f);
}

TEST_F(FieldPiecesTest, MissSoundAlwaysBooOnlyWithoutRecordOrExtraLife) {
    struct Case {
        const char* what;
        bool newRecord;
        bool extraLife;
        bool boo;
    } cases[] = {{"plain miss", false, false, true},
                 {"after a new record", true, false, false},
                 {"with an extra life", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        BallRig rig = MakeBall(*world);
        PlaySoundOnBallHit* miss = nullptr;
        BooHandler* boo = nullptr;
        world->Build([&] {
            GameObject* zone = world->CreateObject("zone");
            zone->tag = "miss_zone";
            zone->transform.SetPosition({3, 0});
            zone->AddComponent<BoxCollider2D>(Vector2{1, 3})->SetIsTrigger(true);
            miss = zone->AddComponent<PlaySoundOnBallHit>();
            // The two sounds get their own sources, otherwise the check could not tell which one
            // is playing.
            miss->MissSound = Source(zone);
            boo = zone->AddComponent<BooHandler>();
            boo->Boo = Source(zone);
            // The test switch makes the extra life count as active without going through a
            // purchase.
            if (c.extraLife) zone->AddComponent<ExtraLifePowerUp>()->OnForTest = true;
        });
        Frames(1, Step);
        if (c.newRecord) {
            // Two records in one game, 5 and then 6, must silence the boo just as well.
            Score::OnNewHighScore.Raise(0, 5, TimeScope::Today);
            Score::OnNewHighScore.Raise(0, 6, TimeScope::Today);
        }
        rig.body->SetVelocity({10, 0});
        RunFor(0.3f, Step);
        // Expected in all three rows: a new record or an extra life silences only the boo.
        EXPECT_TRUE(miss->MissSound->isPlaying());
        EXPECT_EQ(boo->Boo->isPlaying(), c.boo);
    }
}
