/*
 * Checks how finger and key events fed to Input become states that hold for a whole frame. Events
 * wait until the input step of the next frame; a press and a release from the same gap are spread
 * over two frames, while several moves are merged into one. GetTouch takes a place in the list of
 * touches, not a finger id, so the two agree only by chance.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class InputTest : public TestWorld {
  protected:
    // The phases of one finger over the next `n` frames ("-" when it is not there).
    std::vector<std::string> PhasesOf(int finger, int n) {
        // Looking costs time: each call runs n frames, so calls must follow the order of the
        // events and can't be repeated to look again.
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            std::string p = "-";
            for (const Touch& t : Input::touches())
                if (t.fingerId == finger) p = Name(t.phase);
            out.push_back(p);
        }
        return out;
    }
    static std::string Name(TouchPhase p) {
        switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
        }
        // Keeps a value outside the cases above from running off the end of the function.
        return "?";
    }
};
using Phases = std::vector<std::string>;
} // namespace

TEST_F(InputTest, FingerGoesThroughItsPhasesFrameByFrame) {
    Input::FingerDown(0, {100, 200});
    // The phases are collected here and compared at the end, while position and delta are read in
    // the frame they belong to.
    Phases p = PhasesOf(0, 2);
    Input::FingerMove(0, {130, 190});
    Phases q = PhasesOf(0, 1);
    // (130, 190) less the (100, 200) where the finger went down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 190));
    Input::FingerUp(0, {140, 190});
    Phases r = PhasesOf(0, 2);
    EXPECT_EQ(p, (Phases{"Began", "Stationary"}));
    EXPECT_EQ(q, (Phases{"Moved"}));
    EXPECT_EQ(r, (Phases{"Ended", "-"}));
}

TEST_F(InputTest, DownAndUpBetweenTwoFramesAreNotLost) {
    Input::Tap({10, 10});
    // By the third frame the tap has left the list, so finger 1 is at index 0 in the checks below.
    EXPECT_EQ(PhasesOf(0, 3), (Phases{"Began", "Ended", "-"}));
    // Several moves in one frame: one Moved with the whole movement.
    Input::FingerDown(1, {0, 0});
    Frames(1);
    Input::FingerMove(1, {5, 0});
    Input::FingerMove(1, {9, 4});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position in the previous frame, (0, 0); from the first of the two moves it
    // would be (4, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(9, 4));
    // Cancelled fingers end like lifted ones.
    Input::FingerCancel(1);
    EXPECT_EQ(PhasesOf(1, 2), (Phases{"Canceled", "-"}));
}

TEST_F(InputTest, TouchesAreListedInTheOrderTheyBegan) {
    Input::FingerDown(3, {1, 1});
    Frames(1);
    Input::FingerDown(1, {2, 2});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 3 began a frame earlier; sorted by id it would come second.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0); // out of range: a default touch
}

TEST_F(InputTest, SpaceTapsTheMiddleOfTheLowerHalf) {
    Screen::SetSize(720, 1600);
    // Half the width is 360. The lower half runs from 0 to 800, with y counted from the bottom,
    // and its middle is 400.
    EXPECT_EQ(Input::SpaceTapPosition(), Vector2(360, 400));
    Input::KeyDown(KeyCode::Space);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(360, 400));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::KeyUp(KeyCode::Space);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, EscapeIsDownForOneFrame) {
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::KeyUp(KeyCode::Escape);
    Input::KeyDown(KeyCode::Escape); // a second press before the next frame
    Frames(1);
    // The key was held, so the release comes first and the new press waits for the frame after.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0); // Escape is no tap
}

TEST_F(InputTest, QuickKeyPressIsSeenDownThenUp) {
    Input::KeyDown(KeyCode::A);
    Input::KeyUp(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // Held back for a frame, as the key would otherwise go down and up without the game seeing it
    // down.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseButtonIsFingerZero) {
    Input::FingerDown(Input::MouseFingerId, {50, 60});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The finger stands for button 0 alone.
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    Input::FingerUp(Input::MouseFingerId, {50, 60});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FeedingBetweenFramesDoesNotChangeTheCurrentFrame) {
    Input::FingerDown(0, {1, 1});
    Frames(1);
    Input::FingerMove(0, {9, 9}); // arrives after this frame's input step
    // The move is still queued, so all code that runs in one frame sees the same touches; the next
    // input step applies it and empties the queue.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    EXPECT_TRUE(Input::HasPendingEvents());
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FALSE(Input::HasPendingEvents());
}
