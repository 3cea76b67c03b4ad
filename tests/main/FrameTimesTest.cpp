// Frame times: the summary's figures and the per-frame CSV. What is checked is their shape and sense,
// never how fast a frame was.
#include "main/FrameTimes.h"
#include "main/RunLoop.h"

#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "scenes/Scenes.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class FrameTimesTest : public TestWorld {
  public:
    FrameTimesTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
    }
    ~FrameTimesTest() override { Application::ClearQuit(); }
    TempDataDir data;
};
} // namespace

// Percentiles by nearest rank over the frames without a load; loads only count towards their own figure.
TEST_F(FrameTimesTest, TheFiguresAreThoseOfTheFramesWithLoadsApart) {
    FrameTimes times;
    for (int ms = 100; ms >= 1; --ms) // out of order on purpose
        times.Add(ms, false, "game_pell");
    times.Add(500, true, "game_pell");
    times.Add(7, true, "splash");
    RunSummary s;
    times.Fill(s);
    EXPECT_DOUBLE_EQ(s.frameMsP50, 50);
    EXPECT_DOUBLE_EQ(s.frameMsP99, 99);
    EXPECT_DOUBLE_EQ(s.frameMsMax, 100);
    EXPECT_DOUBLE_EQ(s.loadMsMax, 500);

    FrameTimes none;
    RunSummary empty;
    none.Fill(empty);
    EXPECT_EQ(empty.frameMsMax, 0);
    EXPECT_EQ(empty.loadMsMax, 0);
}

// A headless run writes one line per frame with its scene, marks the frame that loaded a scene, and ends
// with the figures in the summary line.
TEST_F(FrameTimesTest, AHeadlessRunWritesEveryFrameAndTheSummaryShowsTheFigures) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Options options;
    options.headless = true;
    options.frames = 30;
    options.frameTimes = data.path + "/frames.csv";
    RunLoop loop;
    loop.afterFrame = [](World& w, RunSummary& s) {
        if (s.frames == 10) w.LoadScene("splash"); // loads at the end of frame 11
    };
    RunSummary summary;
    testing::internal::CaptureStdout();
    ASSERT_EQ(loop.RunHeadless(*world, options, summary), 0);
    std::string out = testing::internal::GetCapturedStdout();

    std::vector<std::string> lines = Lines(options.frameTimes);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "frame,ms,scene,load");
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        std::string frame, ms, scene, load;
        std::getline(row, frame, ',');
        std::getline(row, ms, ',');
        std::getline(row, scene, ',');
        std::getline(row, load);
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(frame, std::to_string(i));
        EXPECT_GE(std::stod(ms), 0);
        EXPECT_EQ(scene, i < 11 ? "game_pell" : "splash");
        EXPECT_EQ(load, i == 11 ? "1" : "0");
    }
    EXPECT_GT(summary.frameMsP50, 0);
    EXPECT_LE(summary.frameMsP50, summary.frameMsP99);
    EXPECT_LE(summary.frameMsP99, summary.frameMsMax);
    EXPECT_GT(summary.loadMsMax, 0);
    for (const char* field : {" frame_ms_p50=", " frame_ms_p99=", " frame_ms_max=", " load_ms_max="})
        EXPECT_NE(out.find(field), std::string::npos) << field << " in " << out;
}
