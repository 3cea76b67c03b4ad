// The avatar ring: snapping to the nearest slot, the slot reported in front, the fling's easing, the
// selection a moment after the snap, and the touches that reach the ring.
#include "camera/PanningOnlyCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "gear/CircleSnapper.h"
#include "gear/IgnoreInputWhenSnapping.h"
#include "gear/PlayerSelector.h"
#include "gear/SnapSelector.h"
#include "gear/StoreInputHandler.h"
#include "gear/TouchRotator.h"
#include "scenes/ObjectNames.h"
#include "support/TestWorld.h"

#include <vector>

namespace {
// Puts a ring with its snapper, rotator and selector into a small world next to a touch handler,
// and records what their static events report. A touch travels from the handler to the rotator,
// which hands over to the snapper when the glide is over; the end of the snap starts the
// selector's delay. Tests enter this chain at different points: by finger through Drag, by calling
// the rotator's handlers, or by setting an angle and calling SnapToAngle. The timings below (0.2 s
// snap, 0.3 s delay, glide of 0.3 to 1 s) decide how many frames each test waits.
class CarouselTest : public TestWorld {
  public:
    CarouselTest() {
        // Clears the store before the world is built, so a selection saved by an earlier test
        // cannot decide which avatar counts as already selected.
        SettingsStore::DeleteAll();
        world->Build([this] {
            GameObject* cam = world->CreateObject("Main Camera");
            cam->tag = "MainCamera";
            cam->transform.SetLocalPosition({0, 0, -10});
            cam->AddComponent<Camera>()->orthographicSize = 9.6f;
            ring = world->CreateObject("Ring");
            snapper = ring->AddComponent<CircleSnapper>();
            snapper->AngleSize = 15;
            snapper->SnapTime = 0.2f;
            rotator = ring->AddComponent<TouchRotator>();
            rotator->OptionalCircleSnapper = snapper;
            rotator->SlowDownSpeed = 10;
            rotator->MinSlowDownTime = 0.3f;
            rotator->MaxSlowDownTime = 1.0f;
            selector = ring->AddComponent<SnapSelector>();
            selector->SelectDelay = 0.3f;
            input = world->CreateObject("Input")->AddComponent<StoreInputHandler>();
            Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas");
            button = UiFactory::CreateButton(ObjectNames::HomeButton, canvas->gameObject(), {-400, 830},
                                             {220, 120}, nullptr, Color::white());
            // A gesture that begins inside this rectangle is dropped as a whole; the button is
            // there for that rule alone.
            input->ScaleWithScreenSizeUiRectsToIgnore.push_back(button->rectTransform());
        });
        // The events are static and reach the lambdas from whichever component raises them, so a
        // test that adds a second handler or selector has to switch the first one off.
        subs.Add(StoreInputHandler::OnTouchStart, [this](Vector2) { journal.push_back("start"); });
        subs.Add(StoreInputHandler::OnTouchMoved,
                 [this](Vector2, Vector2, Vector2, float) { journal.push_back("move"); });
        subs.Add(StoreInputHandler::OnTouchEnd, [this](Vector2, Vector2) { journal.push_back("end"); });
        subs.Add(CircleSnapper::OnSnapEnd, [this](CircleSnapper*, float a) { snapAngles.push_back(a); });
        subs.Add(SnapSelector::OnDelayedSnap, [this](PlayerAvatar a) { delayed.push_back(a); });
        subs.Add(SnapSelector::OnSnapSelect, [this](PlayerAvatar a) { selected.push_back(a); });
        subs.Add(TouchRotator::OnDidMove, [this] { ++didMoves; });
        Frames(1);
    }
    // The lambdas write into the vectors through this. The vectors are declared after subs and so
    // are destroyed before it, which is why the subscriptions are dropped here while everything is
    // still alive.
    ~CarouselTest() override { subs.Clear(); }
    float Angle() const { return CircleSnapper::NormalizedAngle(ring->transform.localEulerAngles().y); }
    // A finger dragged from `from` to `to` in `steps` frames, then lifted.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::FingerDown(0, from);
        Frames(1);
        // Starts at 1 so that the last move lands exactly on the end point: 300 to 700 in 5 steps
        // moves 80 pixels a frame. With 0 steps the loop is skipped, nothing is divided by zero,
        // and the drag becomes a tap.
        for (int i = 1; i <= steps; ++i) {
            Input::FingerMove(0, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        Input::FingerUp(0, to);
        Frames(1);
    }

    GameObject* ring = nullptr;
    CircleSnapper* snapper = nullptr;
    TouchRotator* rotator = nullptr;
    SnapSelector* selector = nullptr;
    StoreInputHandler* input = nullptr;
    Button* button = nullptr;
    EventSubscriptions subs;
    std::vector<float> snapAngles;
    std::vector<PlayerAvatar> delayed, selected;
    int didMoves = 0;
};
} // namespace

TEST(CircleSnapperRule, NearestSlotWithHalfwayGoingDown) {
    struct Case {
        float start, grid, end;
    };
    // 22.5 lies exactly between 15 and 30 and goes down, 22.6 goes up; 135 on a grid of 90 goes
    // down to 90 likewise. 359 gives 360 and not 0, so the ring turns one degree forward and not
    // almost a full turn back.
    for (Case c : {Case{22.5f, 15, 15}, Case{22.6f, 15, 30}, Case{359, 15, 360}, Case{0, 15, 0},
                   Case{7.4f, 15, 0}, Case{330, 15, 330}, Case{100, 90, 90}, Case{135, 90, 90}}) {
        SCOPED_TRACE(c.start);
        EXPECT_FLOAT_EQ(CircleSnapper::GetEnd(c.start, c.grid), c.end);
    }
}

TEST_F(CarouselTest, ASnapTurnsToTheSlotAndReportsTheEntryInFrontThenSelectsIt) {
    struct Case {
        float rotation;
        float reported;
        PlayerAvatar front;
    };
    // The reported angle is the turn back from 360, 15 degrees per entry: the ring at 330 reports
    // 30. 337.6 is just past 337.5, the middle between 330 and 345, so it snaps to 345 and reports
    // 15. -20 is the same as 340 and ends on 345 too.
    for (Case c : {Case{359, 0, PlayerAvatar::PlayerOne}, Case{330, 30, PlayerAvatar::CalamityRodent},
                   Case{337.6f, 15, PlayerAvatar::WhackBoy}, Case{-20, 15, PlayerAvatar::WhackBoy}}) {
        SCOPED_TRACE(c.rotation);
        snapAngles.clear();
        // Only the per-case lists are emptied. The selected list keeps growing over all cases,
        // because the check after the loop is about changes from one case to the next.
        delayed.clear();
        ring->transform.SetLocalEulerAngles({0, c.rotation, 0});
        snapper->SnapToAngle();
        Frames(40); // the snap, then the select delay
        ASSERT_EQ(snapAngles.size(), 1u);
        EXPECT_FLOAT_EQ(snapAngles[0], c.reported);
        EXPECT_NEAR(Angle(), CircleSnapper::NormalizedAngle(360 - c.reported), 1e-3f);
        ASSERT_EQ(delayed.size(), 1u);
        EXPECT_EQ(delayed[0], c.front);
    }
    // The avatar in front changed three times (WhackBoy twice in a row is one change).
    EXPECT_EQ(selected, (std::vector<PlayerAvatar>{PlayerAvatar::CalamityRodent, PlayerAvatar::WhackBoy}));
}

TEST_F(CarouselTest, ASnapOnTheSelectedAvatarIsReportedButSelectsNothing) {
    PlayerSelector::Select(PlayerAvatar::NinjaNeil);
    // The ring's own selector already ran a frame before NinjaNeil was selected, so a new one is
    // created after the selection and the old one is disabled. It keeps its default SelectDelay,
    // as the 0.3 s was set on the ring's selector only.
    world->Build([this] { selector = world->CreateObject("Selector")->AddComponent<SnapSelector>(); });
    ring->GetComponent<SnapSelector>()->SetEnabled(false);
    Frames(1);
    // Three degrees past the avatar's slot, less than half of the 15 degree spacing, so the snap
    // returns to that slot.
    ring->transform.SetLocalEulerAngles({0, 360 - 15.0f * int(PlayerAvatar::NinjaNeil) + 3, 0});
    snapper->SnapToAngle();
    Frames(45);
    EXPECT_EQ(delayed, (std::vector<PlayerAvatar>{PlayerAvatar::NinjaNeil}));
    EXPECT_TRUE(selected.empty());
}

TEST_F(CarouselTest, APanDuringTheSelectDelayCancelsTheSelection) {
    ring->transform.SetLocalEulerAngles({0, 330, 0});
    snapper->SnapToAngle();
    // 14 frames are about 0.23 s: past the 0.2 s snap, but well inside the 0.3 s delay that
    // follows.
    Frames(14); // snapped, waiting
    ASSERT_EQ(snapAngles.size(), 1u);
    PanningOnlyCamera::OnPanMove.Raise(nullptr);
    // Half a second more, longer than the whole delay, so a selection that was still pending would
    // have shown up by now.
    Frames(30);
    EXPECT_TRUE(delayed.empty());
    EXPECT_TRUE(selected.empty());
}

TEST_F(CarouselTest, TheFlingEasesForTheLastStepOverSlowDownSpeedWithinItsBounds) {
    struct Case {
        float lastPixels; // the last frame's horizontal movement
        float easeSeconds;
    };
    // Speed 0.1 degree per pixel, SlowDownSpeed 10: 50 px is 5 degrees, 0.5 s.
    for (Case c : {Case{50, 0.5f}, Case{-50, 0.5f}, Case{5, 0.3f}, Case{400, 1.0f}}) {
        SCOPED_TRACE(c.lastPixels);
        snapAngles.clear();
        // The handlers are called directly, so the last step is exactly the given one and no input
        // frame comes between.
        rotator->HandleStart({0, 0});
        rotator->HandleMove({0, 0}, {0, 0}, {c.lastPixels, 0}, 1.0f / 60);
        rotator->HandleEnd({0, 0}, {0, 0});
        EXPECT_FLOAT_EQ(rotator->_slowDownTime, c.easeSeconds);
        // The ring goes on turning until the time is up, then snaps.
        int steps = 0;
        // The limit of 200 steps, 4 s at 0.02 s each, makes an ease that does not end fail the
        // check below instead of hanging the test.
        while (rotator->_easePanToStop && steps < 200) {
            rotator->FixedUpdate();
            ++steps;
        }
        // The ease can only end on a whole fixed step, hence a tolerance of just over one step;
        // 0.5 s is 25 steps.
        EXPECT_NEAR(steps * 0.02f, c.easeSeconds, 0.021f);
        Frames(20);
        ASSERT_EQ(snapAngles.size(), 1u);
        EXPECT_NEAR(std::fmod(Angle(), 15.0f), 0, 1e-3f);
    }
}

TEST_F(CarouselTest, ASwipeTurnsTheRingASwipeWithoutSidewaysMovementDoesNot) {
    // Only y changes here, and only x turns the ring.
    Drag({540, 900}, {540, 600}, 5);
    EXPECT_EQ(didMoves, 0);
    EXPECT_FALSE(TouchRotator::DidMove());
    EXPECT_FLOAT_EQ(Angle(), 0);

    Drag({300, 900}, {700, 900}, 5);
    EXPECT_GT(didMoves, 0);
    EXPECT_TRUE(TouchRotator::DidMove());
    // The last step of 80 px is 8 degrees, which eases for 0.8 s; with the 0.2 s snap that is over
    // within these 2 s.
    Frames(120); // eases, snaps
    EXPECT_NEAR(std::fmod(Angle(), 15.0f), 0, 1e-3f);
    EXPECT_GT(Angle(), 30); // 400 px at 0.1 degree per pixel, and the glide
}

TEST_F(CarouselTest, AGestureThatStartsOnAnIgnoredButtonIsNotReportedEvenWhenItEndsOutside) {
    Vector2 onButton = button->rectTransform()->screenRect().center();
    Drag(onButton, {540, 900}, 4);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(Angle(), 0);
    // The same gesture from elsewhere is reported in full.
    Drag({540, 1200}, {700, 900}, 4);
    // Four steps give four moves: neither the touch down nor the lift at the last position adds
    // another.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "move", "move", "move", "move", "end"}));
}

TEST_F(CarouselTest, InputIsMutedFromTheCameraGlideUntilTheRingHasSnapped) {
    // The first handler would go on reporting to the same static events and fill the journal
    // although the new one is muted.
    input->gameObject()->SetActive(false);
    world->Build([&] {
        GameObject* o = world->CreateObject("MutedInput");
        input = o->AddComponent<StoreInputHandler>();
        o->AddComponent<IgnoreInputWhenSnapping>();
    });
    Frames(1);
    PanningOnlyCamera::OnEaseStart.Raise(nullptr);
    EXPECT_FALSE(input->ReadInput);
    Drag({300, 900}, {700, 900}, 4);
    EXPECT_TRUE(journal.empty());
    snapper->SnapToAngle();
    // 0.25 s covers the 0.2 s snap, whose end has to turn the input back on.
    Frames(15);
    EXPECT_TRUE(input->ReadInput);
    Drag({300, 900}, {700, 900}, 4);
    EXPECT_FALSE(journal.empty());
}

// A tap on the ring after a fling starts from rest: the ring does not turn on with the fling's last
// step (a slot further, a mission opened), it snaps where it stands at once.
TEST_F(CarouselTest, ATapAfterAFlingSnapsWhereTheRingStands) {
    Drag({300, 900}, {700, 900}, 5);
    Frames(120); // eases, snaps, selects
    ASSERT_EQ(snapAngles.size(), 1u);
    const float settled = Angle();
    // Zero steps make this a press and a lift on the same spot, without any move.
    Drag({540, 900}, {540, 900}, 0);
    // About a third of a second is enough for the 0.2 s snap, but not for the shortest ease of 0.3
    // s followed by a snap. A second snap inside this time therefore shows that no glide came
    // first.
    Frames(20);
    EXPECT_EQ(snapAngles.size(), 2u) << "snapped at once";
    EXPECT_NEAR(Angle(), settled, 1e-3f);
}
