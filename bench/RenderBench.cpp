// Drawing in the software renderer, as headless screenshots and the window's software fallback do:
// the game scene "game_pell" in a rally at both screen sizes; a made-up frame of 60 sprites, 10 texts
// and one canvas; and rasterising a sprite recipe.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/Scenes.h"

#include "support/HeadlessWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// "game_pell" a second and a half after the serve: the ball in flight, the camera zoomed out.
struct GamePell {
    std::unique_ptr<World> world;
    std::unique_ptr<Renderer> renderer;

    GamePell(int w, int h) {
        world = MakeHeadlessWorld();
        Screen::SetSize(w, h);
        world->LoadSceneNow("game_pell");
        for (int f = 0; f < 30; ++f)
            world->Frame(1.0f / 60);
        Input::Tap({w / 2.0f, h / 4.0f});
        for (int f = 0; f < 90; ++f)
            world->Frame(1.0f / 60);
        renderer = Renderer::CreateOffscreen(w, h);
    }
    ~GamePell() {
        world.reset();
        StaticReset::ResetAll();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
};

// One drawn frame of the game scene; the first draw (sprites rasterised and uploaded) is left out.
void BM_DrawGamePell(benchmark::State& state) {
    GamePell g(int(state.range(0)), int(state.range(1)));
    g.renderer->Draw(*g.world);
    for (auto _ : state)
        g.renderer->Draw(*g.world);
    state.counters["draws"] = double(g.renderer->drawCount());
}
BENCHMARK(BM_DrawGamePell)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The game going on and drawn every frame, as a window with the software renderer runs it.
void BM_GamePellFrameDrawn(benchmark::State& state) {
    GamePell g(int(state.range(0)), int(state.range(1)));
    g.renderer->Draw(*g.world);
    for (auto _ : state) {
        g.world->Frame(1.0f / 60);
        g.renderer->Draw(*g.world);
    }
}
BENCHMARK(BM_GamePellFrameDrawn)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

struct GameFrame {
    std::unique_ptr<World> world;
    std::unique_ptr<Renderer> renderer;
    std::vector<Text*> texts;
    std::vector<SpriteRenderer*> sprites;

    explicit GameFrame(int w, int h) {
        Log::SetQuiet(true);
        Screen::SetSize(w, h);
        world = std::make_unique<World>();
        world->Build([&] {
            GameObject* cam = world->CreateObject("Main Camera");
            cam->tag = "MainCamera";
            cam->transform.SetLocalPosition({0, 0, -10});
            cam->AddComponent<Camera>()->orthographicSize = 9.6f;

            const Sprite* sky = Sprite::Create(
                "bench_sky",
                SpriteRecipe(108, 192).Gradient(0, 0, 108, 192, Color::Rgb(0x2e86de), Color::Rgb(0x0b1d3a)),
                10);
            const Sprite* ball = Sprite::Create(
                "bench_ball",
                SpriteRecipe(64, 64).RadialGradient(32, 32, 30, Color::white(), Color::Rgb(0xc8d6e5)), 100);
            const Sprite* brick = Sprite::Create(
                "bench_brick", SpriteRecipe(96, 48).RoundedRect(0, 0, 96, 48, 8, Color::Rgb(0x8e5b3a)), 100);
            GameObject* bg = world->CreateObject("bg");
            bg->transform.SetLocalPosition({0, 0, 5});
            bg->AddComponent<SpriteRenderer>(sky)->sortingLayer = SortingLayer::Background;
            for (int i = 0; i < 59; ++i) {
                GameObject* o = world->CreateObject("s" + std::to_string(i));
                o->transform.SetLocalPosition({-4.5f + (i % 10), -8.0f + 2.5f * float(i / 10), 0});
                if (i % 7 == 0) o->transform.SetLocalEulerAngles({0, 0, 15.0f * float(i)});
                auto* r = o->AddComponent<SpriteRenderer>(i % 3 ? brick : ball);
                if (i % 5 == 0) r->color.a = 0.6f;
                sprites.push_back(r);
            }
            Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas");
            UiFactory::CreateImage("Panel", canvas->gameObject(), {0, 700}, {1000, 300}, brick,
                                   Color(1, 1, 1, 0.8f));
            for (int i = 0; i < 10; ++i)
                texts.push_back(UiFactory::CreateText(
                    "t" + std::to_string(i), canvas->gameObject(), {0, 800.0f - 160.0f * float(i)},
                    {900, 120}, "Score " + std::to_string(i * 1234), 64, Color::white()));
        });
        renderer = Renderer::CreateOffscreen(w, h);
    }
    ~GameFrame() {
        world.reset();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
};

void BM_DrawGameFrame(benchmark::State& state) {
    GameFrame f(int(state.range(0)), int(state.range(1)));
    f.renderer->Draw(*f.world); // textures made once, outside the timing
    for (auto _ : state)
        f.renderer->Draw(*f.world);
    state.counters["draws"] = double(f.renderer->drawCount());
    state.counters["text_renders"] = double(f.renderer->textRenders());
}
BENCHMARK(BM_DrawGameFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The same frame with one text changing every frame (a score counting up).
void BM_DrawGameFrameTickingScore(benchmark::State& state) {
    GameFrame f(1080, 1920);
    f.renderer->Draw(*f.world);
    int score = 0;
    for (auto _ : state) {
        f.texts[0]->text = std::to_string(++score);
        f.renderer->Draw(*f.world);
    }
    state.counters["text_renders"] = double(f.renderer->textRenders());
}
BENCHMARK(BM_DrawGameFrameTickingScore)->Unit(benchmark::kMillisecond);

// Rasterising a sprite recipe (done once per sprite, when it is first drawn).
void BM_RasteriseRecipe(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        SpriteRecipe r(256, 256);
        r.Gradient(0, 0, 256, 256, Color::black(), Color::white())
            .Circle(128, 128, 90, Color::red())
            .RoundedRect(20, 20, 100, 60, 16, Color::green())
            .Polygon({{10, 200}, {120, 250}, {60, 150}}, Color::blue());
        const Sprite* s = Sprite::Create("bench_raster_" + std::to_string(n++), r);
        benchmark::DoNotOptimize(s->Pixels().data()); // sprites rasterise on first use
    }
}
BENCHMARK(BM_RasteriseRecipe)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
