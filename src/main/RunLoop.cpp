/*
 * Drives the game frame by frame, either as fast as possible without a window or paced to a frame
 * rate in one. Around each World::Frame the loops run the hooks, measure the work and advance the
 * summary, whose counters decide through Done when to stop. The other counts come from listeners
 * on the game's static events, which a static reset drops, so each frame first checks whether they
 * must be added again. After the loop come the screenshot, the frame-time figures and the printed
 * summary.
 */
#include "main/RunLoop.h"

#include "bosses/DefeatedBosses.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/PrizeChooser.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "revive/Reviver.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/Score.h"
#include "services/AdsShower.h"
#include "wall/WallExploder.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace {
constexpr const char* MatchWinnerScene = "winner2";

// Bumped whenever the game's static events are reset, which drops every listener of the run loop too.
int g_resetGeneration = 0;
StaticReset::Entry g_reset([] { ++g_resetGeneration; });

using Clock = std::chrono::steady_clock;

bool SaveShot(Renderer& r, const std::string& path) {
    if (!r.SavePNG(path)) return false;
    Log::Message("Screenshot written to " + path);
    return true;
}
} // namespace

RunLoop::~RunLoop() { StopCounting(); }

// The listeners keep a plain pointer to `summary`, so it must live until StopCounting or the
// destructor.
void RunLoop::StartCounting(RunSummary& summary) {
    StopCounting();
    _counting = &summary;
    Subscribe();
}

void RunLoop::StopCounting() {
    _subs.Clear(); // a handle dropped by a reset of the game's events is simply not found
    _counting = nullptr;
}

void RunLoop::KeepCounting() {
    // Each reset raises the global number, so a difference from the one stored in Subscribe means
    // that the listeners are gone. Without this check the counts would stand still after a reset,
    // and a --games limit might never be reached.
    if (_counting && _generation != g_resetGeneration) Subscribe();
}

void RunLoop::Subscribe() {
    RunSummary* s = _counting;
    _generation = g_resetGeneration;
    // Clearing first keeps an event from being counted twice when Subscribe runs again.
    _subs.Clear();
    _subs.Add(Ball::OnHitBat, [s](int, Transform*) { ++s->hits; });
    _subs.Add(BottomSmashChecker::OnBottomSmash, [s] { ++s->bottomSmashes; });
    _subs.Add(WallExploder::OnExplode, [s] { ++s->explosions; });
    _subs.Add(Score::OnGameOver, [s](int finalScore, bool) {
        // Two-player games are left to the winner screen's listener below; counting them here as
        // well would use up --games twice as fast.
        if (!Player::IsSinglePlayer) return;
        ++s->gamesPlayed;
        s->bestScore = std::max(s->bestScore, finalScore);
        s->points += finalScore;
    });
    _subs.Add(MissionListener::OnMissionEvent, [s](MissionListener*) { ++s->unlocked; });
    // A match ends on its winner screen, with the points stored.
    _subs.Add(SceneManager::sceneLoaded, [s](const std::string& name) {
        if (name != MatchWinnerScene) return;
        ++s->matches;
        // The stored points are added match by match: 7-5 followed by 3-7 gives 10-12.
        s->matchPointsOne += SettingsStore::GetInt(Score::PlayerOneScoreKey);
        s->matchPointsTwo += SettingsStore::GetInt(Score::PlayerTwoScoreKey);
    });
    // Not part of the summary: EndFrame compares this count with the one BeginFrame kept, to tell
    // frames that loaded a scene from the rest.
    _subs.Add(SceneManager::sceneLoaded, [this](const std::string&) { ++_loads; });
    _subs.Add(Reviver::OnRevive, [s] { ++s->revives; });
    _subs.Add(AdsShower::OnShowedRewardedVideo, [s] { ++s->ads; });
    _subs.Add(AdsShower::OnBeforeShowInterstitial, [s] { ++s->ads; });
    _subs.Add(DefeatedBosses::OnBossDefeated, [s](Boss) { ++s->bossesDefeated; });
    _subs.Add(DefeatedBosses::OnImpossibleDefeated, [s] { ++s->bossesDefeated; });
    _subs.Add(PrizeChooser::OnBallChoosen, [s](BallSprite) { ++s->prizes; });
    _subs.Add(PrizeChooser::OnBatChoosen, [s](BatSprite) { ++s->prizes; });
}

bool RunLoop::StartTiming(const Options& o) {
    _frameTimes.Reserve(o.frames);
    return o.frameTimes.empty() || _frameTimes.WriteCsv(o.frameTimes);
}

void RunLoop::BeginFrame(bool afterTheLast) {
    // With `afterTheLast`, time spent between two frames falls into the later one. `_ended` covers
    // the first frame, which has no earlier end to start from.
    _frameStart = afterTheLast && _ended ? _frameEnd : Clock::now();
    _frameLoads = _loads;
}

void RunLoop::EndFrame(World& world) {
    _frameEnd = Clock::now();
    _ended = true;
    double ms = std::chrono::duration<double, std::milli>(_frameEnd - _frameStart).count();
    _frameTimes.Add(ms, _loads != _frameLoads, world.activeSceneName());
}

void RunLoop::EndTiming(RunSummary& summary) { _frameTimes.Fill(summary); }

// A limit of 0 means no limit. Single-player games and matches add up, so two games and one match
// satisfy --games 3.
bool RunLoop::Done(const Options& o, const RunSummary& s) {
    if (o.frames > 0 && s.frames >= o.frames) return true;
    if (o.games > 0 && s.gamesPlayed + s.matches >= o.games) return true;
    return false;
}

int RunLoop::RunHeadless(World& world, const Options& o, RunSummary& summary) {
    Application::SetHeadless(true);
    auto* render = world.GetOrAddSystem<RenderSystem>();
    render->SetDrawing(false);
    std::unique_ptr<Renderer> offscreen;
    if (!o.screenshot.empty()) {
        offscreen = Renderer::CreateOffscreen(Screen::width(), Screen::height());
        if (!offscreen) return 1;
        render->SetTarget(offscreen.get());
    }
    if (!StartTiming(o)) return 1;
    StartCounting(summary);
    bool drewLast = false;
    while (!Done(o, summary) && !Application::quitRequested()) {
        BeginFrame(true);
        // Only the frame the screenshot shows is drawn, so the run stays many times faster than real time.
        drewLast = offscreen && o.frames > 0 && summary.frames + 1 == o.frames;
        render->SetDrawing(drewLast);
        KeepCounting();
        if (beforeFrame) beforeFrame(world, summary);
        float dt = HeadlessFrameSeconds;
        if (frameStep && !frameStep(world, dt)) {
            // The frame chosen for drawing did not run, so the picture has to be drawn after the
            // loop.
            drewLast = false;
            break;
        }
        world.Frame(dt);
        ++summary.frames;
        summary.simulatedSeconds += dt;
        if (afterFrame) afterFrame(world, summary);
        EndFrame(world);
    }
    StopCounting();
    render->SetDrawing(false);
    // The offscreen renderer dies when this method returns, so the render system must not keep
    // pointing at it.
    render->SetTarget(nullptr);
    int code = 0;
    if (offscreen) {
        // A run ended by --games, a quit or its replay has not drawn its last frame, so the world
        // is drawn as it stands now.
        if (!drewLast) offscreen->Draw(world);
        if (!SaveShot(*offscreen, o.screenshot)) code = 1;
    }
    EndTiming(summary);
    std::cout << summary.Format() << std::endl;
    return code;
}

bool RunLoop::Step(World& world, Window* window, RunSummary& summary, float dt) {
    // Comes before the hooks, so that events raised by `beforeFrame` are counted even right after
    // a reset.
    KeepCounting();
    if (beforeFrame) beforeFrame(world, summary);
    if (frameStep && !frameStep(world, dt)) return false;
    world.Frame(dt);
    if (window) window->Present();
    ++summary.frames;
    summary.simulatedSeconds += dt;
    if (afterFrame) afterFrame(world, summary);
    return true;
}

int RunLoop::RunWindow(World& world, const Options& o, RunSummary& summary) {
    Application::SetHeadless(false);
    auto window = Window::Create("Smashwall", Screen::width(), Screen::height());
    if (!window) {
        Log::Error("No window could be opened; --headless runs without one");
        return 1;
    }
    if (onWindow) onWindow(*window);
    if (!o.mute) AudioDevice::OpenInBackground(); // the first frames do not wait for the device
    auto* render = world.GetOrAddSystem<RenderSystem>();
    render->SetTarget(&window->renderer());
    render->SetDrawing(true);

    auto last = Clock::now();
    // `next` is the time the coming frame is due, and `last` the time the previous length was
    // measured.
    auto next = last;
    float dt = 1.0f / 60.0f;
    if (!StartTiming(o)) return 1;
    StartCounting(summary);
    while (!Done(o, summary) && !Application::quitRequested()) {
        BeginFrame(); // the frame's work, without the wait for the next one
        if (!window->PollEvents(world)) break;
        if (window->minimized()) {
            // As a phone suspends an app in the background: no frames until the window is back.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Both restart here, so the time spent minimized neither becomes one huge frame nor
            // counts as delay to catch up.
            last = next = Clock::now();
            continue;
        }
        if (!Step(world, window.get(), summary, dt)) break;
        EndFrame(world);

        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Added to the previous due time rather than to the present, so small oversleeps do not
        // pile up. At 60 frames a second a period is about 16.7 ms: a loop 40 ms late runs frames
        // without sleeping until it has caught up, while one more than about 67 ms late starts its
        // schedule afresh.
        next += period;
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > period * 4)
            next = now; // fell far behind: do not race to catch up
        // Read after the sleep, so the next frame's length covers work and wait together, unlike
        // the frame-time figures.
        auto t = Clock::now();
        dt = std::chrono::duration<float>(t - last).count();
        last = t;
    }
    StopCounting();
    int code = 0;
    if (!o.screenshot.empty()) {
        // The window draws at the size it shows; the picture is the game's full size, as headless.
        auto shot = Renderer::CreateOffscreen(Screen::width(), Screen::height());
        if (shot) shot->Draw(world);
        if (!shot || !SaveShot(*shot, o.screenshot)) code = 1;
    }
    // The target is the window's own renderer, which goes away with the window on return.
    render->SetTarget(nullptr);
    AudioDevice::Close();
    EndTiming(summary);
    std::cout << summary.Format() << std::endl;
    return code;
}
