// The game's real window under a real X server with a window manager: clicks land on what is drawn,
// whatever the window's shape, and the back key leaves the screen. The buttons are clicked where the
// game draws them: their place in the screen is read from the scene the game builds, then carried
// into the window through the letterbox the window shows.
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "main/RunExecutable.h"
#include "main/XDisplay.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/Scenes.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
using namespace std::chrono_literals;

struct WindowShape {
    const char* name;
    const char* desktop; // Xvfb's screen
    bool fullscreen;
    int width = 0, height = 0; // the window resized to this (0: left as it opens)
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.name; }

class WindowClickTest : public TestWorld, public ::testing::WithParamInterface<WindowShape> {
  protected:
    // The middle of a screen element of `scene` in screen pixels (origin bottom left), as the game lays
    // it out on its 1080x1920 screen.
    Vector2 DrawnAt(const char* scene, const char* element) {
        Screen::SetSize(1080, 1920);
        RegisterScenes();
        EXPECT_TRUE(world->LoadSceneNow(scene));
        Frames(10);
        GameObject* o = world->Find(element);
        EXPECT_NE(o, nullptr) << element;
        return o ? o->GetComponent<RectTransform>()->screenRect().center() : Vector2{};
    }

    // The window's size in pixels, read from the X server.
    std::pair<int, int> WindowSize(const XDisplay& x, const std::string& id) {
        std::string g = x.Run("xdotool getwindowgeometry --shell " + id);
        auto field = [&](const char* key) {
            size_t at = g.find(key);
            return at == std::string::npos ? 0 : std::atoi(g.c_str() + at + std::strlen(key));
        };
        return {field("WIDTH="), field("HEIGHT=")};
    }

    // Where a screen pixel of the game shows in a window of that size: scaled to fit, centred.
    static std::pair<int, int> InWindow(Vector2 screen, int w, int h) {
        double s = std::min(w / 1080.0, h / 1920.0);
        double left = (w - 1080 * s) / 2, top = (h - 1920 * s) / 2;
        return {int(std::lround(left + screen.x * s)), int(std::lround(top + (1920 - screen.y) * s))};
    }
};

TEST_P(WindowClickTest, TodayOnTheLeaderboardLoadsTodayAndEscapeGoesHome) {
    const WindowShape& shape = GetParam();
    Vector2 today = DrawnAt(LeaderboardSceneName, "TodayButton");

    XDisplay x(shape.desktop);
    if (!x.serverUp()) GTEST_SKIP() << "No X server for the window test: " << x.why();
    ASSERT_TRUE(x.ok()) << x.why();

    TempDataDir data;
    std::string logFile = data.path + "/run.log";
    std::vector<std::string> argv{SmashwallExecutable().string(),
                                  "--scene",
                                  LeaderboardSceneName,
                                  "--data-dir",
                                  data.path,
                                  "--log",
                                  logFile,
                                  "--mute",
                                  "--consent",
                                  "yes"}; // scene loads then reach the analytics file
    if (shape.fullscreen) argv.push_back("--fullscreen");
    pid_t game = x.Start(argv, {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    struct Stop {
        pid_t pid;
        ~Stop() { StopProcess(pid); }
    } stop{game};
    auto written = [&](const std::string& file, const std::string& text) {
        return WaitFor([&] { return ReadFile(file).find(text) != std::string::npos; }, 20s);
    };
    auto logged = [&](const std::string& text) { return written(logFile, text); };

    std::string id =
        x.Run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(game) + " | head -n1");
    id.erase(std::remove(id.begin(), id.end(), '\n'), id.end());
    ASSERT_FALSE(id.empty()) << "the game's window did not show";
    if (shape.width) {
        x.Run("xdotool windowsize " + id + " " + std::to_string(shape.width) + " " +
              std::to_string(shape.height));
        ASSERT_TRUE(
            WaitFor([&] { return WindowSize(x, id) == std::make_pair(shape.width, shape.height); }, 10s));
    }
    if (shape.fullscreen) {
        ASSERT_TRUE(WaitFor([&] { return WindowSize(x, id) == std::make_pair(1280, 1024); }, 10s));
    }
    // The scope buttons take clicks once the first list is in.
    ASSERT_TRUE(logged("Received ")) << ReadFile(logFile);
    std::this_thread::sleep_for(300ms); // a few frames shown at the final size
    x.Run("xdotool windowactivate --sync " + id);

    auto [w, h] = WindowSize(x, id);
    auto [cx, cy] = InWindow(today, w, h);
    x.Run("xdotool mousemove --window " + id + " " + std::to_string(cx) + " " + std::to_string(cy) +
          " click 1");
    EXPECT_TRUE(logged("TimeScope: Today")) << "clicked at " << cx << "," << cy << " in " << w << "x" << h;
    EXPECT_EQ(ReadFile(logFile).find("TimeScope: Week"), std::string::npos);

    x.Run("xdotool key Escape");
    EXPECT_TRUE(logged("back button hit"));
    EXPECT_TRUE(written(data.path + "/analytics.jsonl", "\"event\":\"splash\""));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowClickTest,
                         ::testing::Values(WindowShape{"Fullscreen1280x1024", "1280x1024x24", true},
                                           WindowShape{"LandscapeWindow", "1600x1000x24", false, 1000, 600},
                                           WindowShape{"TallNarrowWindow", "1600x1000x24", false, 400, 950}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
