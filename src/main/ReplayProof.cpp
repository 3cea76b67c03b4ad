/*
 * Records each game as a replay of its own and sets up the check that plays one again. Record
 * wraps the game scene's builder, so BeginGame takes its snapshot and opens the file just before
 * the scene is built; the game over ends the file and keeps its text by score for the online games
 * service. For a check, Check judges the header, SeedStore fills the store and Listen wraps the
 * same builder to restore seed and clock. Both sides go through StartGame, which is what makes the
 * two games start alike.
 */
#include "main/ReplayProof.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Portability.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "main/CommandLine.h"
#include "scoresapi/ScoresApi.h"
#include "scoring/Score.h"
#include "services/OnlineGamesService.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace {
std::string GameVersion() {
    std::string v = CommandLine::Version();
    // The last word of the version text. Without a space, rfind gives npos, npos + 1 is 0, and the
    // whole text is returned.
    return v.substr(v.rfind(' ') + 1);
}

// Runs `before` ahead of every build of the game scene.
void BeforeGameScene(std::function<void()> before) {
    // Does nothing for a scene not yet registered, so the game scene must be registered before
    // Record or Listen is called. The builder is copied into the wrapper, which then takes its
    // place.
    const SceneManager::Builder* found = SceneManager::FindBuilder(ReplayProof::GameScene);
    if (!found) return;
    SceneManager::RegisterScene(ReplayProof::GameScene,
                                [before = std::move(before), inner = *found](World& w) {
                                    before();
                                    inner(w);
                                });
}
} // namespace

ReplayProof::~ReplayProof() {
    // The proof source holds `this`, so it must not stay behind with the service.
    if (recording()) OnlineGamesService::SetProofSource(nullptr);
}

bool ReplayProof::Private(const std::string& key) {
    return key == OnlineGamesService::ServerKey || key == OnlineGamesService::PlayerIdKey ||
           key == OnlineGamesService::PlayerTokenKey || key == OnlineGamesService::PlayerServerKey;
}

void ReplayProof::StartGame(const Replay& start) {
    // The same random draws, and the game clock where it was: the same physics steps in each frame.
    Random::InitState(start.seed);
    // A replay without a "time" line only reseeds; the clock stays as it is.
    if (start.time.size() != Replay::TimeValues) return;
    const std::vector<double>& t = start.time;
    // The order of the ten values is the one BeginGame puts into header.time; change both
    // together.
    Time::Restore({float(t[0]), float(t[1]), float(t[2]), float(t[3]), float(t[4]), t[5], t[6], t[7], t[8],
                   long(t[9])});
}

void ReplayProof::Record(const std::string& path, const std::string& ads) {
    _path = path;
    _ads = ads;
    BeforeGameScene([this] { BeginGame(); });
    _subs.Add(Score::OnGameOver, [this](int score, bool) { EndGame(score); });
    // A game left for another screen proves nothing.
    _subs.Add(SceneManager::sceneLoaded, [this](const std::string& scene) {
        // The game scene itself is left out, since its load belongs to the recording BeginGame has
        // just opened.
        if (scene != GameScene) _recorder.Finish();
    });
    OnlineGamesService::SetProofSource([this](int64_t score) { return ProofOf(score); });
}

void ReplayProof::BeginGame() {
    _recorder.Finish(); // a game left before its end proves nothing
    Replay header;
    // Drawn from the running generator, so games differ; StartGame below then reseeds with it.
    header.seed = uint32_t(Random::Range(0, std::numeric_limits<int>::max()));
    // The header holds whole seconds, so the game keeps to those too.
    std::string now = DeviceClock::Now().ToIsoString().substr(0, 19);
    header.utcOffsetMinutes = DeviceClock::UtcOffsetMinutes();
    // "2026-12-24T06:30:00" is 19 characters, so fractions of a second were cut off above. Without
    // setting the clock back to that, the recorded game would run on a time its header does not
    // hold.
    DeviceClock::Set(*DateTime::ParseIso(now, DateTimeKind::Local), header.utcOffsetMinutes);
    header.now = now;
    header.width = Screen::width();
    header.height = Screen::height();
    header.scene = GameScene;
    header.ads = _ads;
    header.game = GameVersion();
    // Taken before the scene's own builder runs, so the scene cannot have changed the store yet.
    for (const SettingsStore::Entry& e : SettingsStore::Entries())
        if (!Private(e.key))
            header.settings.push_back({e.key, SettingsStore::TypeName(e.type), e.ValueText()});
    Time::State t = Time::Save();
    header.time = {t.timeScale, t.fixedDeltaTime, t.maximumDeltaTime, t.deltaTime, t.unscaledDeltaTime,
                   t.time,      t.unscaledTime,   t.fixedTime,        t.realtime,  double(t.frameCount)};
    // The recorded game is itself put into the state the header describes, just as the check will
    // be.
    StartGame(header);
    std::string error;
    if (!_recorder.Open(_path, header, error))
        Log::Warning("The game's proof " + _path + " cannot be written: " + error);
}

void ReplayProof::EndGame(int score) {
    // Not open when Open failed or the game was already left: there is nothing to keep.
    if (!_recorder.isOpen()) return;
    // Finished before the file is read back, so that the text includes its end.
    _recorder.Finish();
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string proof = text.str();
    if (proof.size() > ScoresApi::MaxProofBytes) {
        Log::Warning("The game's proof is too large to send (" + std::to_string(proof.size()) + " bytes)");
        return;
    }
    // A record is reported when the leaderboard is next shown, and it is the best of its time scope: the
    // proofs of the best games of this run are kept for it.
    _proofs[score] = std::move(proof);
    // The map is sorted by score, so the first entry is the lowest: with 10, 20, 30 and 40 kept, a
    // new 5 is dropped at once and a new 25 pushes out 10. An equal score replaces the older
    // proof.
    if (_proofs.size() > KeptProofs) _proofs.erase(_proofs.begin());
}

std::optional<std::string> ReplayProof::ProofOf(int64_t score) const {
    // Keeps the cast to int below from wrapping a large score onto a kept one.
    if (score < 0 || score > std::numeric_limits<int>::max()) return std::nullopt;
    auto it = _proofs.find(int(score));
    if (it == _proofs.end()) return std::nullopt;
    return it->second;
}

// The version is compared last, so OtherVersion is returned only for a complete proof of one game.
int ReplayProof::Check(const Replay& proof, std::string& error) {
    if (proof.game.empty() || proof.scene != GameScene) {
        error = "it is a replay, not the proof of one game";
        return CommandLine::BadArguments;
    }
    if (!proof.complete) {
        error = "it was cut short";
        return CommandLine::BadArguments;
    }
    if (proof.game != GameVersion()) {
        error = "it was recorded by version " + proof.game + ", this is " + GameVersion();
        return OtherVersion;
    }
    return 0;
}

void ReplayProof::SeedStore(const Replay& proof) {
    for (const Replay::Setting& s : proof.settings) {
        // Record leaves these keys out; skipping them here too keeps a proof that has them from
        // changing the service's own entries.
        if (Private(s.key)) continue;
        if (s.type == "int") {
            int v = 0;
            // The result is not tested because Parse has already checked the text against its
            // type.
            std::from_chars(s.value.data(), s.value.data() + s.value.size(), v);
            SettingsStore::SetInt(s.key, v);
        } else if (s.type == "float") {
            float v = 0;
            Portability::FromChars(s.value.data(), s.value.data() + s.value.size(), v);
            SettingsStore::SetFloat(s.key, v);
        } else {
            SettingsStore::SetString(s.key, s.value);
        }
    }
}

void ReplayProof::Listen(const Replay& proof) {
    // Only the seed and clock are copied, and the wrapper owns the copy, so `proof` need not
    // outlive this call.
    Replay start;
    start.seed = proof.seed;
    start.time = proof.time;
    BeforeGameScene([start] { StartGame(start); });
    _subs.Add(Score::OnGameOver, [this](int score, bool) {
        // Later game overs leave the first score as it is.
        if (!_score) _score = score;
    });
}
