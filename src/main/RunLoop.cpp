#include "main/RunLoop.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/system/Log.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace {
bool SaveShot(Renderer& r, const std::string& path) {
    if (!r.SavePNG(path)) return false;
    Log::Message("Screenshot written to " + path);
    return true;
}
} // namespace

bool RunLoop::Done(const Options& o, const RunSummary& s) {
    if (o.frames > 0 && s.frames >= o.frames) return true;
    if (o.games > 0 && s.gamesPlayed >= o.games) return true;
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
    bool drewLast = false;
    while (!Done(o, summary) && !Application::quitRequested()) {
        // Only the frame the screenshot shows is drawn, so the run stays many times faster than real time.
        drewLast = offscreen && o.frames > 0 && summary.frames + 1 == o.frames;
        render->SetDrawing(drewLast);
        if (beforeFrame) beforeFrame(world, summary);
        world.Frame(HeadlessFrameSeconds);
        ++summary.frames;
        summary.simulatedSeconds += HeadlessFrameSeconds;
        if (afterFrame) afterFrame(world, summary);
    }
    render->SetDrawing(false);
    render->SetTarget(nullptr);
    int code = 0;
    if (offscreen) {
        if (!drewLast) offscreen->Draw(world);
        if (!SaveShot(*offscreen, o.screenshot)) code = 1;
    }
    std::cout << summary.Format() << std::endl;
    return code;
}

int RunLoop::RunWindow(World& world, const Options& o, RunSummary& summary) {
    Application::SetHeadless(false);
    auto window = Window::Create("Smashwall", Screen::width(), Screen::height());
    if (!window) {
        Log::Error("No window could be opened; --headless runs without one");
        return 1;
    }
    if (!o.mute) AudioDevice::Open();
    auto* render = world.GetOrAddSystem<RenderSystem>();
    render->SetTarget(&window->renderer());
    render->SetDrawing(true);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    float dt = 1.0f / 60.0f;
    while (!Done(o, summary) && !Application::quitRequested()) {
        if (!window->PollEvents(world)) break;
        if (beforeFrame) beforeFrame(world, summary);
        world.Frame(dt);
        window->Present();
        ++summary.frames;
        summary.simulatedSeconds += dt;
        if (afterFrame) afterFrame(world, summary);

        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        next += period;
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > period * 4)
            next = now; // fell far behind: do not race to catch up
        auto t = Clock::now();
        dt = std::chrono::duration<float>(t - last).count();
        last = t;
    }
    int code = 0;
    if (!o.screenshot.empty() && !SaveShot(window->renderer(), o.screenshot)) code = 1;
    render->SetTarget(nullptr);
    AudioDevice::Close();
    return code;
}
