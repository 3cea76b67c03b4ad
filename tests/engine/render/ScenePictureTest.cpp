// Every scene's picture against a reference kept next to this file: drawing may get faster, the
// picture must not change. A reference is the frame shrunk by averaging blocks of pixels, so the small
// rounding differences of a different but equal way of drawing stay below the tolerance while a
// missing, moved or recoloured sprite does not.
//
// After a deliberate change of a scene's look, write new references with
// SMASHWALL_WRITE_PICTURES=1 test_engine_render --gtest_filter='Scenes/*' and look at them.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kBlock = 4; // the reference is the picture shrunk by this much each way

struct PictureCase {
    const char* scene;
    int width, height;
    int framesBefore;   // frames before the tap (or before the picture, when there is no tap)
    int framesAfterTap; // < 0: no tap
    const char* file;
    int drawnSmaller = 1; // the target is the screen shrunk by this much, as a window draws it
};

const PictureCase kCases[] = {
    {"logo", 540, 960, 20, -1, "logo"},
    {"splash", 540, 960, 90, -1, "splash"},
    {"game_pell", 540, 960, 30, -1, "game_pell_serve"},
    {"game_pell", 540, 960, 30, 100, "game_pell_rally"},
    {"game_pell", 1080, 1920, 30, 100, "game_pell_rally_full"},
    {"game_pell", 1080, 1920, 30, 100, "game_pell_rally_full", 2},
    {"2players", 540, 960, 30, -1, "2players"},
    {"winner", 540, 960, 90, -1, "winner"},
    {"winner2", 540, 960, 90, -1, "winner2"},
    {"sandbox", 540, 960, 30, -1, "sandbox"},
};

std::filesystem::path PictureDir() { return std::filesystem::path(__FILE__).parent_path() / "pictures"; }

// RGB of each block's average, row by row from the top.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
};

// The picture shrunk by averaging blocks of n x n pixels.
Picture Coarser(const Picture& p, int n) {
    if (n <= 1) return p;
    Picture c;
    c.w = p.w / n;
    c.h = p.h / n;
    c.rgb.resize(size_t(c.w * c.h * 3));
    for (int by = 0; by < c.h; ++by)
        for (int bx = 0; bx < c.w; ++bx)
            for (int k = 0; k < 3; ++k) {
                int sum = 0;
                for (int y = 0; y < n; ++y)
                    for (int x = 0; x < n; ++x)
                        sum += p.rgb[size_t(((by * n + y) * p.w + bx * n + x) * 3 + k)];
                c.rgb[size_t((by * c.w + bx) * 3 + k)] = uint8_t((sum + n * n / 2) / (n * n));
            }
    return c;
}

bool Write(const Picture& p, const std::filesystem::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < p.h; ++y)
        std::copy_n(p.rgb.data() + y * p.w * 3, p.w * 3, static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Picture Read(const std::filesystem::path& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.rgb.resize(size_t(p.w * p.h * 3));
    for (int y = 0; y < p.h; ++y)
        std::copy_n(static_cast<const uint8_t*>(s->pixels) + y * s->pitch, p.w * 3,
                    p.rgb.data() + y * p.w * 3);
    SDL_FreeSurface(s);
    return p;
}

Picture Shrink(const Renderer& r, int block) {
    std::string tmp = (std::filesystem::temp_directory_path() /
                       ("smashwall_scene_picture_" + std::to_string(getpid()) + ".png"))
                          .string();
    if (!r.SavePNG(tmp)) return {};
    Picture p = Read(tmp);
    std::filesystem::remove(tmp);
    return Coarser(p, block);
}

class ScenePictureTest : public TestWorld, public ::testing::WithParamInterface<PictureCase> {
  public:
    ScenePictureTest() {
        SettingsStore::DeleteAll();
        Random::InitState(7);
        RegisterScenes();
    }
    ~ScenePictureTest() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
};
} // namespace

TEST_P(ScenePictureTest, PictureMatchesTheReference) {
    const PictureCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    ASSERT_TRUE(world->LoadSceneNow(c.scene));
    Frames(c.framesBefore);
    if (c.framesAfterTap >= 0) {
        Input::Tap({c.width / 2.0f, c.height / 4.0f});
        Frames(c.framesAfterTap);
    }
    auto renderer = Renderer::CreateOffscreen(c.width / c.drawnSmaller, c.height / c.drawnSmaller);
    ASSERT_NE(renderer, nullptr);
    renderer->Draw(*world);
    renderer->Draw(*world); // the second draw takes the copies scaled ahead at the first
    Picture now = Shrink(*renderer, kBlock / c.drawnSmaller);
    ASSERT_GT(now.w, 0);

    std::filesystem::path ref = PictureDir() / (std::string(c.file) + ".png");
    if (const char* w = std::getenv("SMASHWALL_WRITE_PICTURES"); w && *w == '1' && c.drawnSmaller == 1) {
        std::filesystem::create_directories(PictureDir());
        ASSERT_TRUE(Write(now, ref)) << ref;
        GTEST_SKIP() << "wrote " << ref;
    }
    // At a smaller target an edge may land up to one of its pixels off, a sharp one worth a block's
    // difference: compared coarser and with more room, which a missing or moved sprite still exceeds.
    bool smaller = c.drawnSmaller > 1;
    int coarser = smaller ? 2 * c.drawnSmaller : 1;
    Picture was = Coarser(Read(ref), coarser);
    now = Coarser(now, coarser);
    int block = kBlock * coarser;
    ASSERT_EQ(was.w, now.w) << "no reference picture " << ref;
    ASSERT_EQ(was.h, now.h);

    long total = 0;
    int worst = 0, worstX = 0, worstY = 0;
    for (size_t i = 0; i < now.rgb.size(); ++i) {
        int d = std::abs(int(now.rgb[i]) - int(was.rgb[i]));
        total += d;
        if (d > worst) {
            worst = d;
            worstX = int(i / 3) % now.w * block;
            worstY = int(i / 3) / now.w * block;
        }
    }
    double mean = double(total) / double(now.rgb.size());
    EXPECT_LE(worst, smaller ? 40 : 16) << "largest difference near pixel (" << worstX << ", " << worstY << ")";
    EXPECT_LE(mean, smaller ? 0.5 : 0.25);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PictureCase>& i) {
                             return std::string(i.param.file) + (i.param.drawnSmaller > 1 ? "_drawn_small" : "");
                         });
