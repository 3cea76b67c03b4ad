#include "main/FrameLoop.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFileSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "main/Options.h"
#include "main/RunLoop.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scoring/GameCounter.h"
#include "scoring/Score.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// The browser calls the frames: the page's animation frames for a window run, back-to-back tasks for a
// headless one. Nothing blocks and no thread is started.
namespace {
// A headless run gives the page back this often, so that it stays responsive.
constexpr double HeadlessSliceMs = 40;
constexpr std::size_t MaxIntervals = 1 << 16;

struct BrowserRun {
    RunLoop* loop = nullptr;
    World* world = nullptr;
    const Options* options = nullptr;
    RunSummary* summary = nullptr;
    std::unique_ptr<Window> window;
    double last = 0;
    double startedMs = 0;
    bool drawnOnce = false;
    bool backHeld = false;
    bool timingSet = false;
    bool hidden = false;
    std::vector<float> intervalsMs; // between frames of a window run, for the figures at the end
    int hitsByPlayer[2] = {0, 0};   // the player nearest the ball at each hit, for the page's tests
    EventSubscriptions subs;
};
BrowserRun g_run;

void PrintFigures() {
    auto& r = g_run;
    if (r.options->headless) {
        double wall = (emscripten_get_now() - r.startedMs) / 1000.0;
        std::printf("web: %.1f simulated seconds per wall second\n",
                    wall > 0 ? r.summary->simulatedSeconds / wall : 0.0);
        return;
    }
    if (r.intervalsMs.empty()) return;
    std::vector<float> v = r.intervalsMs;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    std::printf("web: median frame interval %.2f ms over %zu frames\n", double(v[v.size() / 2]), v.size());
}

void Finish(int code) {
    auto& r = g_run;
    emscripten_cancel_main_loop();
    r.loop->StopCounting();
    r.loop->EndTiming(*r.summary);
    std::cout << r.summary->Format() << std::endl;
    PrintFigures();
    std::fflush(stdout);
    SettingsStore::Save();
    StoreFileSystem::Persist();
    EM_ASM(
        {
            if (Module.onRunEnd) Module.onRunEnd($0, $1);
        },
        code, Application::quitRequested());
}

bool Over() { return RunLoop::Done(*g_run.options, *g_run.summary) || Application::quitRequested(); }

void HeadlessTick() {
    auto& r = g_run;
    if (!r.timingSet) {
        r.timingSet = true;
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    double start = emscripten_get_now();
    do {
        if (Over()) return Finish(0);
        r.loop->BeginFrame();
        if (!r.loop->Step(*r.world, nullptr, *r.summary, RunLoop::HeadlessFrameSeconds)) return Finish(0);
        r.loop->EndFrame(*r.world);
    } while (emscripten_get_now() - start < HeadlessSliceMs);
}

void WindowTick() {
    auto& r = g_run;
    if (Over()) return Finish(0);
    r.loop->BeginFrame(); // the frame's work, without the wait for the next animation frame
    if (!r.window->PollEvents(*r.world)) return Finish(0);
    double now = emscripten_get_now();
    if (r.hidden || r.window->minimized()) {
        r.last = now; // as a phone suspends an app in the background: no frames until the page is back
        return;
    }
    float dt = r.last > 0 ? float((now - r.last) / 1000.0) : RunLoop::HeadlessFrameSeconds;
    if (r.last > 0 && r.intervalsMs.size() < MaxIntervals) r.intervalsMs.push_back(float(now - r.last));
    r.last = now;
    if (!r.loop->Step(*r.world, r.window.get(), *r.summary, dt)) return Finish(0);
    r.loop->EndFrame(*r.world);
    if (r.backHeld) {
        r.backHeld = false;
        Input::KeyUp(KeyCode::Escape);
    }
    if (!r.drawnOnce) {
        r.drawnOnce = true;
        EM_ASM({
            Module.firstFrameMs = performance.now();
            console.log("web: first frame " + Module.firstFrameMs.toFixed(0) + " ms after navigation");
        });
    }
}

void CountHit(Transform* ball) {
    Player* nearest = nullptr;
    float best = 0;
    for (Player* p : g_run.world->FindObjectsOfType<Player>()) {
        float d = (p->transform().position() - ball->position()).sqrMagnitude();
        if (!nearest || d < best) nearest = p, best = d;
    }
    if (nearest) ++g_run.hitsByPlayer[nearest->IsPlayerOne ? 0 : 1];
}

// A hidden page is an app sent to the background, and its return a return to the foreground.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    auto& r = g_run;
    bool hidden = e->hidden != 0;
    if (hidden == r.hidden) return EM_FALSE;
    r.hidden = hidden;
    r.world->SendApplicationPause(hidden);
    if (hidden) {
        SettingsStore::Save();
        StoreFileSystem::Persist();
    }
    return EM_FALSE;
}
} // namespace

// The browser's back gesture: the page calls this, and it is the back key for one frame.
extern "C" EMSCRIPTEN_KEEPALIVE void smashwall_back() {
    Input::KeyDown(KeyCode::Escape);
    g_run.backHeld = true;
}

// What the page's tests look at: the scene, the run's counts and the stored game count and record.
extern "C" EMSCRIPTEN_KEEPALIVE const char* smashwall_probe() {
    static std::string text;
    const RunSummary& s = *g_run.summary;
    text = "{\"scene\":\"" + SceneManager::ActiveSceneName() + "\",\"frames\":" + std::to_string(s.frames) +
           ",\"games\":" + std::to_string(s.gamesPlayed) + ",\"hits\":" + std::to_string(s.hits) +
           ",\"hitsOne\":" + std::to_string(g_run.hitsByPlayer[0]) +
           ",\"hitsTwo\":" + std::to_string(g_run.hitsByPlayer[1]) +
           ",\"storedGames\":" + std::to_string(SettingsStore::GetInt(GameCounter::GameCounterKey)) +
           ",\"record\":" + std::to_string(SettingsStore::GetInt(Score::AllTimeHighScoreKey)) +
           ",\"timeScale\":" + std::to_string(Time::timeScale);
    // The ball and the players on the screen (game pixels from the top left), so a test can time its taps.
    Camera* cam = Camera::main();
    auto at = [cam](const char* key, Vector3 world) {
        Vector3 p = cam->WorldToScreenPoint(world);
        return std::string(",\"") + key + "\":[" + std::to_string(int(p.x)) + "," +
               std::to_string(int(float(Screen::height()) - p.y)) + "]";
    };
    if (cam && g_run.world) {
        if (Ball* ball = g_run.world->FindObjectOfType<Ball>())
            text += at("ball", ball->transform().position());
        for (Player* p : g_run.world->FindObjectsOfType<Player>())
            text += at(p->IsPlayerOne ? "one" : "two", p->transform().position());
    }
    text += "}";
    return text.c_str();
}

// Where an active element of that name is: "x,y,w,h" in game pixels from the top left, or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* smashwall_locate(const char* name) {
    static std::string text;
    text.clear();
    GameObject* o = g_run.world ? g_run.world->Find(name) : nullptr;
    if (!o) return text.c_str();
    float h = float(Screen::height());
    RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) {
        // An object of the world, such as the home screen's buttons: its centre.
        Camera* cam = Camera::main();
        if (!cam) return text.c_str();
        Vector3 p = cam->WorldToScreenPoint(o->transform.position());
        text = std::to_string(p.x) + "," + std::to_string(h - p.y) + ",0,0";
        return text.c_str();
    }
    auto c = rt->GetScreenCorners(); // bottom-left, top-left, top-right, bottom-right; origin bottom left
    text = std::to_string(c[0].x) + "," + std::to_string(h - c[1].y) + "," + std::to_string(c[2].x - c[0].x) +
           "," + std::to_string(c[1].y - c[0].y);
    return text.c_str();
}

int FrameLoop::Run(RunLoop& loop, World& world, const Options& options, RunSummary& summary) {
    auto& r = g_run;
    r.loop = &loop;
    r.world = &world;
    r.options = &options;
    r.summary = &summary;
    r.startedMs = emscripten_get_now();
    r.subs.Add(Ball::OnHitBat, [](int, Transform* ball) { CountHit(ball); });
    auto* render = world.GetOrAddSystem<RenderSystem>();
    if (options.headless) {
        Application::SetHeadless(true);
        render->SetDrawing(false);
        if (!loop.StartTiming(options)) return 1;
        loop.StartCounting(summary);
        emscripten_set_main_loop(HeadlessTick, 0, 1);
        return 0;
    }
    Application::SetHeadless(false);
    r.window = Window::Create("Smashwall", Screen::width(), Screen::height());
    if (!r.window) return 1;
    if (loop.onWindow) loop.onWindow(*r.window);
    // The page resumes the sound at the first touch; browsers keep it silent until then.
    if (!options.mute) AudioDevice::Open();
    render->SetTarget(&r.window->renderer());
    render->SetDrawing(true);
    r.intervalsMs.reserve(MaxIntervals);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    if (!loop.StartTiming(options)) return 1;
    loop.StartCounting(summary);
    emscripten_set_main_loop(WindowTick, 0, 1);
    return 0;
}
