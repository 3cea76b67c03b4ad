#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/DataDir.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "main/Bot.h"
#include "main/CommandLine.h"
#include "main/DesktopWindow.h"
#include "main/FrameLoop.h"
#include "main/ReplaySession.h"
#include "main/RunLoop.h"
#include "scenes/Scenes.h"
#include "services/AnalyticsLog.h"
#include "services/ConsentHandler.h"
#include "services/HouseAds.h"
#include "services/LocalAnalyticsService.h"
#include "services/LocalAttribution.h"
#include "services/LocalGamesService.h"
#include "services/LocalProgressionAnalytics.h"
#include "services/OnlineGamesService.h"
#include "services/ScoresHttpWorker.h"

#include <filesystem>
#include <iostream>
#include <random>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// One process per data directory, or two runs would each write back what they read at start. 0 when this
// process may go on, else its exit code. A directory that cannot be used at all needs no lock: the store
// then keeps everything in memory.
int LockDataDir(const std::string& dir, DataDirLock& lock) {
    if (dir == SettingsStore::Memory || !DataDir::Ensure(dir)) return 0;
    std::string message;
    switch (lock.Acquire(dir, message)) {
    case DataDirLock::Result::Locked:
        return 0;
    case DataDirLock::Result::InUse:
        Log::Error(message);
        return 1;
    case DataDirLock::Result::Failed:
        Log::Warning(message);
        return 0;
    }
    return 0;
}

int DumpSettings(const std::string& dir) {
    // A listing must not create a store where there is none.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(dir) / SettingsStore::FileName, ec)) return 0;
    DataDirLock lock;
    if (int code = LockDataDir(dir, lock)) return code;
    SettingsStore::Open(dir);
    std::string dump = SettingsStore::Dump();
    // The scores server's token is a secret: the listing shows that it is there, never what it is.
    std::string token = std::string(OnlineGamesService::PlayerTokenKey) + "\tstring\t";
    if (size_t at = dump.find(token); at != std::string::npos && (at == 0 || dump[at - 1] == '\n'))
        dump.replace(at + token.size(), dump.find('\n', at) - at - token.size(), "(hidden)");
    std::cout << dump << std::flush;
    SettingsStore::Close();
    return 0;
}

// Analytics, progression and attribution write their lines next to the settings.
void InstallServices(const std::string& dataDir) {
    auto log = std::make_shared<AnalyticsLog>(dataDir);
    AnalyticsService::Install(std::make_unique<LocalAnalyticsService>(log));
    ProgressionAnalytics::Install(std::make_unique<LocalProgressionAnalytics>(log));
    AttributionService::Install(std::make_unique<LocalAttribution>(log));
}

void SetUpClock(const Options& o) {
    if (!o.now.empty()) {
        DateTime now = *DateTime::ParseIso(o.now, DateTimeKind::Local);
        if (o.utcOffsetMinutes)
            DeviceClock::Set(now, *o.utcOffsetMinutes);
        else
            DeviceClock::SetNow(now);
    } else if (o.utcOffsetMinutes) {
        DeviceClock::SetUtcOffset(*o.utcOffsetMinutes);
    } else if (o.headless) {
        // Simulated days pass with simulated time, however fast the run goes.
        DeviceClock::SetNow(DeviceClock::Now());
    }
}
} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Every "Play again" frees a whole scene and builds the next: the allocator keeps 16 MB of freed
    // memory instead of handing it back at each teardown and faulting it in again for the next build.
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    RegisterScenes();
    Options options;
    auto parsed = CommandLine::Parse(argc, argv, SceneManager::SceneNames(), options, std::cout, std::cerr);
    if (parsed.exit) return parsed.exitCode;
    ReplaySession replay;
    if (int code = replay.Load(options, SceneManager::SceneNames(), std::cerr)) return code;

    Log::SetVerbose(options.verbose);
    std::string logError;
    if (!Log::SetFile(options.logFile, &logError)) {
        std::cerr << "smashwall: " << logError << "\n";
        return CommandLine::BadArguments;
    }
    std::string dataDir = options.dataDir.empty() ? DataDir::Default() : options.dataDir;
    if (options.dumpSettings) return DumpSettings(dataDir);
    DataDirLock lock;
    if (int code = LockDataDir(dataDir, lock)) return code;

    Screen::SetSize(options.width, options.height);
    if (options.seed)
        Random::InitState(*options.seed);
    else
        Log::Message("Random seed: " + std::to_string(Random::InitFromEntropy()));
    SetUpClock(options);
    std::string scene = options.scene.empty() ? FirstScene() : options.scene;
    if (int code = replay.Begin(options, scene, std::cerr)) return code;
    SettingsStore::Open(dataDir);
    InstallServices(dataDir);
    if (!options.consent.empty()) ConsentHandler::ChangeConsent(options.consent == "yes");
    LocalGamesService::SetDefaultFile(
        options.leaderboardFile.empty()
            ? (std::filesystem::path(dataDir) / LocalGamesService::FileName).string()
            : options.leaderboardFile);
    OnlineGamesService::SetDefaultServer(options.scoresServer);
    replay.RecordProofs(dataDir, options);
    AdService::Use(
        std::make_unique<HouseAds>(options.ads == "none" ? HouseAds::Fill::Never : HouseAds::Fill::Always));

    int code = 0;
    {
        World world;
        RunSummary summary;
        RunLoop loop;
        // The bot draws its pauses from a generator of its own, so it never shifts the game's random draws.
        Bot bot(options.seed ? *options.seed : std::random_device{}());
        if (options.bot) loop.beforeFrame = [&bot](World& w, RunSummary&) { bot.BeforeFrame(w); };
        if (options.headless) {
            // Simulated time outruns the network: it keeps real time while a games-service answer is due.
            loop.beforeFrame = [inner = loop.beforeFrame](World& w, RunSummary& summary) {
                ScoresHttpWorker::KeepPace(std::chrono::microseconds(1'000'000 / 60));
                if (inner) inner(w, summary);
            };
        }
        // Counted from the input, so that a replay counts the recorded run's keys.
        loop.afterFrame = [](World&, RunSummary& s) { s.CountKeys(); };
        replay.Attach(loop);
        loop.onWindow = [&](Window& window) { DesktopWindow::SetUp(window, options, replay); };
        if (!world.LoadSceneNow(scene)) {
            code = 1;
        } else {
            code = FrameLoop::Run(loop, world, options, summary);
        }
        if (int ended = replay.End(std::cout, std::cerr)) code = ended;
    }
    // The last reports of the run still go out, within the requests' own time limits.
    ScoresHttpWorker::Finish(std::chrono::milliseconds(ScoresHttpWorker::TimeoutMs));
    AdService::Use(nullptr);
    SettingsStore::Close();
    Log::SetFile("");
    return code;
}
