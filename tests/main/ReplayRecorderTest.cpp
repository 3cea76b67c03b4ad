// What a recording keeps: input from outside the game, between frames, with the frame it goes to.
#include "main/ReplayRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/UiFactory.h"
#include "main/Replay.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The recording is removed in the destructor, which also runs after a failed ASSERT; removing a
// file that was never created is no error.
class ReplayRecorderTest : public TestWorld {
  protected:
    ~ReplayRecorderTest() override { fs::remove(file); }
    fs::path file = fs::temp_directory_path() / ("smashwall_recorder_" + std::to_string(getpid()) + ".rpl");
};
} // namespace

TEST_F(ReplayRecorderTest, TheGamesOwnTapsAreLeftOutSinceTheReplayedGameMakesThemAgain) {
    Screen::SetSize(1080, 1920);
    GameObject* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0)->gameObject();
    UiFactory::CreateEventSystem(*world);
    GameObject* target = world->CreateObject("WorldButton");
    // The proxy is an image with alpha 0 that stands in for the world object. Pressing it makes
    // the game produce a touch of its own under TapProxy::FingerId, the input that must stay out
    // of the file.
    UiFactory::CreateImage("Proxy", canvas, {0, 0}, {300, 200}, nullptr, Color(1, 1, 1, 0))
        ->gameObject()
        ->AddComponent<TapProxy>()
        ->target = target;

    Replay header;
    header.now = "2026-06-01T12:00:00";
    // Replay::Read below is given "logo" as the only known scene, so the header has to name that
    // one.
    header.scene = "logo";
    ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file.string(), header, error)) << error;
    int proxyTaps = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // A person's keys, between frames: Tab shows the focus on the proxy, Return presses it.
        if (frame == 2) Input::KeyDown(KeyCode::Tab);
        if (frame == 4) Input::KeyUp(KeyCode::Tab);
        if (frame == 6) Input::KeyDown(KeyCode::Return);
        if (frame == 8) Input::KeyUp(KeyCode::Return);
        // The order matters: the keys above go in before BeforeFrame, as input from outside, while
        // the proxy's tap arises from running the frame between the two recorder calls.
        recorder.BeforeFrame(1.0f / 60);
        Frames(1);
        recorder.AfterFrame();
        // Counting only the Began phase makes one press count once, however many frames the touch
        // lasts. The total of 1 shows that there really was a tap to leave out.
        for (const Touch& t : Input::touches())
            proxyTaps += t.fingerId == TapProxy::FingerId && t.phase == TouchPhase::Began;
    }
    recorder.Finish();
    EXPECT_EQ(proxyTaps, 1);

    auto replay = Replay::Read(file.string(), {"logo"}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_TRUE(replay->complete);
    EXPECT_EQ(replay->frames, 20);
    std::vector<std::string> keys;
    for (const Replay::Event& e : replay->events) {
        EXPECT_NE(e.event.id, TapProxy::FingerId) << Replay::EventLine(e);
        keys.push_back(Replay::EventLine(e));
    }
    // Tab is written as 5 and Return as 3, each with the loop index before whose frame it was put
    // in.
    EXPECT_EQ(keys, (std::vector<std::string>{"at 2 key-down 5\n", "at 4 key-up 5\n", "at 6 key-down 3\n",
                                              "at 8 key-up 3\n"}));
}
