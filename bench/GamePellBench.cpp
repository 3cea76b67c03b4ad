// The game scene "game_pell" run headless as the executable runs it (nothing drawn), played by a small
// tapper, per simulated second; a bare Box2D world of the same shape stepped for the same time; and the
// scene's first and later loads. Each counts the heap allocations it makes.
//
// Play also counts the allocations of its frames without a scene load ("steady_allocs_per_sim_s": the
// game itself loads scenes at some game overs, a record shows "winner") and of its frames two seconds or
// more after the last load ("rally_allocs_per_sim_s": past a game's start, which makes the player).
//
// One iteration of the play and bare benchmarks is one simulated second (60 frames of 1/60 s, 50 physics
// steps of 0.02 s), so "sim_s_per_wall_s" is simulated seconds per wall-clock second. At the end the
// ratio of the game's cost to bare Box2D's is printed.
#include "bosses/BossLevel.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Boss.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/Scenes.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/Score.h"
#include "wall/WallExploder.h"

#include "support/AllocationCounter.h"
#include "support/HeadlessWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

// A headless world as the executable's headless run makes it, its renderer not drawing.
std::unique_ptr<World> MakeWorld() {
    auto world = MakeHeadlessWorld();
    world->GetOrAddSystem<RenderSystem>()->SetDrawing(false);
    return world;
}

// Taps as a player would: the serve, then a jump when the ball comes back high and near, so that the
// run has ground hits, smashes from above, misses, game overs and new games. A game over is followed by a
// fresh load of the scene two seconds later (the benchmark keeps loads out of the timing).
class Tapper {
  public:
    explicit Tapper(World& world) : _world(world) {
        _subs.Add(Ball::OnHitBat, [this](int, Transform*) {
            ++hits;
            _jumpForServe = false;
        });
        _subs.Add(BottomSmashChecker::OnBottomSmash, [this] { ++smashes; });
        _subs.Add(WallExploder::OnExplode, [this] { ++explosions; });
        // In a boss level a fresh ball is served against the boss.
        // A beaten boss leads to the boss screen: back to the game at once.
        _subs.Add(SceneManager::sceneLoaded, [this](const std::string& name) {
            if (name == "game_pell") return;
            _ball = nullptr;
            _player = nullptr;
            _leftTheGame = true;
        });
        // The character swings at it only once it has jumped, so the tapper jumps as it falls back.
        _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) {
            NewScene();
            _ball = ball->GetComponent<Ball>(); // the ball before it is still about until the frame ends
            _ballBody = ball->GetComponent<Rigidbody2D>();
            _loadedAt = Time::unscaledTime() - 0.5;
            _jumpForServe = true;
        });
        _subs.Add(Score::OnGameOver, [this](int, bool) {
            ++games;
            _gameOverAt = Time::unscaledTime();
        });
    }

    void NewScene() {
        _loadedAt = Time::unscaledTime();
        _lastTap = -10;
        _gameOverAt = -1;
        _ball = _world.FindObjectOfType<Ball>();
        _player = _world.FindObjectOfType<Player>();
        _ballBody = _ball ? _ball->GetComponent<Rigidbody2D>() : nullptr;
        _served = false;
        _jumpForServe = false;
        _leftTheGame = false;
    }

    // Before a frame: feeds a tap when one is due. Returns true when the scene should be loaded again.
    bool BeforeFrame() {
        double now = Time::unscaledTime();
        if (_leftTheGame) return true;
        if (_gameOverAt >= 0) return now - _gameOverAt > 2.0;
        if (!_served) {
            if (now - _loadedAt > 0.5) {
                Input::Tap({540, 500});
                _served = true;
                _lastTap = now;
            }
            return false;
        }
        if (!_ball || !_player || !_ball->gameObject()->activeInHierarchy() || now - _lastTap < 0.7)
            return false;
        Vector3 b = _ball->transform().position();
        Vector3 p = _player->transform().position();
        if (_jumpForServe && _ballBody->velocity().y < 0 && b.y - p.y < 1.5f) {
            Input::Tap({540, 500}); // again each time it falls back, until the character hits it
            _lastTap = now;
            return false;
        }
        float dx = b.x - p.x;
        if (_ballBody->velocity().x < 0 && dx > 2.0f && dx < 5.5f && b.y > p.y + 2.5f) {
            Input::Tap({540, 500});
            _lastTap = now;
        }
        return false;
    }

    long hits = 0, smashes = 0, explosions = 0, games = 0;

  private:
    World& _world;
    EventSubscriptions _subs;
    double _loadedAt = 0, _lastTap = -10, _gameOverAt = -1;
    bool _jumpForServe = false;
    bool _leftTheGame = false;
    bool _served = false;
    Ball* _ball = nullptr;
    Player* _player = nullptr;
    Rigidbody2D* _ballBody = nullptr;
};

// In a boss level: the first wall is exploded by its own exploder as soon as the ball is in play, so that
// the run is spent against the boss (the tapper alone seldom breaks a wall).
void BringInTheBoss(World& world) {
    for (int f = 0; f < 2; ++f)
        world.Frame(kFrame);
    WallExploder* exploder = world.FindObjectOfType<WallExploder>();
    Ball* ball = world.FindObjectOfType<Ball>();
    if (!exploder || !ball) return;
    exploder->EnableExploding();
    exploder->PrepareToExplode();
    exploder->Explode(ball->BallCollider);
}

// --- scene loads -----------------------------------------------------------------------------------------

// The first load of the process (sprites and sounds made from their recipes), then later loads.
void BM_GamePellFirstLoad(benchmark::State& state) {
    static bool loadedBefore = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeWorld();
        state.ResumeTiming();
        world->LoadSceneNow("game_pell");
        world->Frame(kFrame);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetLabel(loadedBefore ? "caches already filled" : "cold");
    loadedBefore = true;
}
BENCHMARK(BM_GamePellFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GamePellLoad(benchmark::State& state) {
    auto world = MakeWorld();
    world->LoadSceneNow("game_pell");
    long allocations = 0, loads = 0;
    for (auto _ : state) {
        long a0 = g_allocations.load();
        world->LoadSceneNow("game_pell");
        world->Frame(kFrame);
        allocations += g_allocations.load() - a0;
        ++loads;
    }
    state.counters["allocs_per_load"] = double(allocations) / double(loads);
}
BENCHMARK(BM_GamePellLoad)->Unit(benchmark::kMillisecond);

// "Play again" tears the whole game scene down and builds it again: each half timed on its own.
void BM_GamePellBuildAndTeardown(benchmark::State& state) {
    auto world = MakeWorld();
    SceneManager::RegisterScene("bench_empty", [](World&) {});
    world->LoadSceneNow("game_pell");
    world->Frame(kFrame);
    using Clock = std::chrono::steady_clock;
    double build = 0, teardown = 0;
    long loads = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        world->LoadSceneNow("bench_empty");
        auto t1 = Clock::now();
        world->LoadSceneNow("game_pell");
        auto t2 = Clock::now();
        world->Frame(kFrame); // the first frame, where Start runs
        teardown += std::chrono::duration<double, std::milli>(t1 - t0).count();
        build += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++loads;
    }
    state.counters["teardown_ms"] = teardown / double(loads);
    state.counters["build_ms"] = build / double(loads);
}
BENCHMARK(BM_GamePellBuildAndTeardown)->Unit(benchmark::kMillisecond);

// --- the game in play ------------------------------------------------------------------------------------

double g_gameSecondsPerSimSecond = 0; // wall seconds per simulated second, for the ratio at the end
double g_bareSecondsPerSimSecond = 0;

// The rally as above; a `boss` makes every game a boss level against it.
void PlayGamePell(benchmark::State& state, const char* boss) {
    const bool bossLevel = boss != nullptr;
    auto world = MakeWorld();
    if (bossLevel) {
        SettingsStore::SetInt("isBossLevelKey", 1);
        SettingsStore::SetString("nextBossKey", boss);
        state.SetLabel(boss);
    }
    Tapper tapper(*world);
    world->LoadSceneNow("game_pell");
    tapper.NewScene();
    if (bossLevel) BringInTheBoss(*world);
    long allocations = 0, loads = 0, seconds = 0, steadyAllocations = 0, gameLoads = 0, rallyAllocations = 0;
    long framesSinceLoad = 0, loadsSeen = 0;
    EventSubscriptions subs;
    subs.Add(SceneManager::sceneLoaded, [&](const std::string&) { ++gameLoads; });
    double wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        long a0 = g_allocations.load();
        for (int f = 0; f < kFramesPerSecond; ++f) {
            if (tapper.BeforeFrame()) {
                // A new game: the load is not part of steady play.
                state.PauseTiming();
                auto l0 = std::chrono::steady_clock::now();
                long before = g_allocations.load();
                world->LoadSceneNow("game_pell");
                tapper.NewScene();
                if (bossLevel) BringInTheBoss(*world);
                a0 += g_allocations.load() - before;
                t0 += std::chrono::steady_clock::now() - l0;
                ++loads;
                state.ResumeTiming();
            }
            if (gameLoads != loadsSeen) loadsSeen = gameLoads, framesSinceLoad = 0;
            long before = g_allocations.load(), loadsBefore = gameLoads;
            world->Frame(kFrame);
            if (gameLoads == loadsBefore) steadyAllocations += g_allocations.load() - before;
            if (++framesSinceLoad > 2 * kFramesPerSecond && gameLoads == loadsBefore)
                rallyAllocations += g_allocations.load() - before;
        }
        allocations += g_allocations.load() - a0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++seconds;
    }
    using C = benchmark::Counter;
    state.counters["sim_s_per_wall_s"] = C(double(seconds), C::kIsRate);
    state.counters["allocs_per_sim_s"] = double(allocations) / double(seconds);
    state.counters["steady_allocs_per_sim_s"] = double(steadyAllocations) / double(seconds);
    state.counters["rally_allocs_per_sim_s"] = double(rallyAllocations) / double(seconds);
    state.counters["hits"] = double(tapper.hits);
    state.counters["smashes"] = double(tapper.smashes);
    state.counters["explosions"] = double(tapper.explosions);
    state.counters["games"] = double(tapper.games);
    state.counters["loads"] = double(loads);
    if (!bossLevel) g_gameSecondsPerSimSecond = wall / double(seconds);
}

void BM_GamePellPlay(benchmark::State& state) { PlayGamePell(state, nullptr); }
BENCHMARK(BM_GamePellPlay)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// --- scaling ------------------------------------------------------------------------------------------

// Cost per simulated second as games get longer and score more: 400 games played as above, each game's
// frames timed, the games cut into fifths by their hits (a game's level follows its score) and,
// separately, each game's seconds cut into its first 10 s, 10-30 s and beyond. Scene loads are left out.
void BM_GamePellScaling(benchmark::State& state) {
    struct Game {
        long hits = 0;
        double wall = 0, sim = 0;
    };
    for (auto _ : state) {
        auto world = MakeWorld();
        Tapper tapper(*world);
        world->LoadSceneNow("game_pell");
        tapper.NewScene();
        std::vector<Game> games(1);
        double phaseWall[3] = {}, phaseSim[3] = {};
        double sinceLoad = 0;
        long hitsBefore = 0;
        while (games.size() <= 400) {
            if (tapper.BeforeFrame()) {
                games.back().hits = tapper.hits - hitsBefore;
                hitsBefore = tapper.hits;
                games.emplace_back();
                world->LoadSceneNow("game_pell");
                tapper.NewScene();
                sinceLoad = 0;
            }
            auto t0 = std::chrono::steady_clock::now();
            world->Frame(kFrame);
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            games.back().wall += wall;
            games.back().sim += kFrame;
            int phase = sinceLoad < 10 ? 0 : sinceLoad < 30 ? 1 : 2;
            phaseWall[phase] += wall;
            phaseSim[phase] += kFrame;
            sinceLoad += kFrame;
        }
        games.pop_back(); // the one under way
        std::sort(games.begin(), games.end(), [](const Game& a, const Game& b) { return a.hits < b.hits; });
        size_t fifth = games.size() / 5;
        for (int q = 0; q < 5; ++q) {
            double wall = 0, sim = 0;
            long hits = 0;
            for (size_t i = q * fifth; i < (q + 1) * fifth; ++i)
                wall += games[i].wall, sim += games[i].sim, hits += games[i].hits;
            state.counters["us_per_sim_s_hits_fifth" + std::to_string(q + 1)] = 1e6 * wall / sim;
            state.counters["hits_per_game_fifth" + std::to_string(q + 1)] = double(hits) / double(fifth);
            state.counters["hits_per_sim_s_fifth" + std::to_string(q + 1)] = double(hits) / sim;
        }
        const char* phases[3] = {"first_10s", "10_to_30s", "after_30s"};
        for (int p = 0; p < 3; ++p)
            if (phaseSim[p] > 0)
                state.counters[std::string("us_per_sim_s_") + phases[p]] = 1e6 * phaseWall[p] / phaseSim[p];
    }
}
BENCHMARK(BM_GamePellScaling)->Unit(benchmark::kMillisecond)->Iterations(1);
// Each boss's level in turn (the argument is the boss's number).
void BM_GamePellBossLevelPlay(benchmark::State& state) {
    const std::string boss = ToString(Boss(state.range(0)));
    PlayGamePell(state, boss.c_str());
}
BENCHMARK(BM_GamePellBossLevelPlay)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->DenseRange(0, 7);

// --- bare Box2D ------------------------------------------------------------------------------------------

// Box2D with the game's layer rule and nothing else.
struct LayerFilter : b2ContactFilter {
    std::vector<int> layers; // by fixture user data
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        int la = layers[a->GetUserData().pointer], lb = layers[b->GetUserData().pointer];
        return !Physics2D::GetIgnoreLayerCollision(la, lb);
    }
};

int LayerOf(const b2Fixture* f) {
    auto* c = reinterpret_cast<const Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    return c ? c->gameObject()->layer : 0;
}

// A copy of the game's Box2D world as it stands (bodies with their kinds, places and velocities; fixtures
// with their shapes, materials, sensor flags and layers), stepped the way the game steps.
struct BareWorld {
    b2World world{b2Vec2(0, -9.81f)};
    LayerFilter filter;
    int bodies = 0, fixtures = 0;

    explicit BareWorld(const b2World& game) {
        world.SetAllowSleeping(false);
        world.SetGravity(game.GetGravity());
        world.SetContactFilter(&filter);
        for (const b2Body* b = game.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            def.allowSleep = false;
            b2Body* copy = world.CreateBody(&def);
            ++bodies;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.userData.pointer = filter.layers.size();
                filter.layers.push_back(LayerOf(f));
                copy->CreateFixture(&fd);
                ++fixtures;
            }
            if (def.type == b2_dynamicBody) {
                b2MassData md;
                b->GetMassData(&md);
                copy->SetMassData(&md);
            }
        }
    }
    void Step(float dt) { world.Step(dt, 8, 3); }
};

// The game's world four seconds into a rally (served, ball in flight), copied into bare Box2D.
std::unique_ptr<BareWorld> BareCopyOfARally() {
    auto world = MakeWorld();
    Tapper tapper(*world);
    world->LoadSceneNow("game_pell");
    tapper.NewScene();
    for (int f = 0; f < 4 * kFramesPerSecond; ++f) {
        tapper.BeforeFrame();
        world->Frame(kFrame);
    }
    return std::make_unique<BareWorld>(PhysicsWorld::Of(world.get())->box2d());
}

void BM_BareBox2DSameShape(benchmark::State& state) {
    auto copy = BareCopyOfARally();
    BareWorld& bare = *copy;
    long allocations = 0, seconds = 0;
    double wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        long a0 = g_allocations.load();
        for (int s = 0; s < 50; ++s)
            bare.Step(0.02f);
        allocations += g_allocations.load() - a0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++seconds;
    }
    using C = benchmark::Counter;
    state.counters["sim_s_per_wall_s"] = C(double(seconds), C::kIsRate);
    state.counters["allocs_per_sim_s"] = double(allocations) / double(seconds);
    state.counters["bodies"] = bare.bodies;
    state.counters["fixtures"] = bare.fixtures;
    g_bareSecondsPerSimSecond = wall / double(seconds);
}
BENCHMARK(BM_BareBox2DSameShape)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The bare reference of a whole headless run of N frames (bench/whole-run.sh): all of its physics steps in
// one go, timed alone.
void BM_BareBox2DWholeRun(benchmark::State& state) {
    auto copy = BareCopyOfARally();
    long steps = state.range(0) * 50 / kFramesPerSecond;
    for (auto _ : state)
        for (long s = 0; s < steps; ++s)
            copy->Step(0.02f);
    state.counters["sim_s"] = double(state.range(0)) / kFramesPerSecond;
}
BENCHMARK(BM_BareBox2DWholeRun)->Unit(benchmark::kSecond)->Iterations(1)->Arg(360000);
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_gameSecondsPerSimSecond > 0 && g_bareSecondsPerSimSecond > 0)
        std::printf("game / bare Box2D of the same shape: %.2f times the cost\n",
                    g_gameSecondsPerSimSecond / g_bareSecondsPerSimSecond);
    return 0;
}
