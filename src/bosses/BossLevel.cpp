/*
 * Runs a boss fight from the stored choice to the last explosion. The static Enable and Disable
 * calls write the mode to the store; Awake reads it and either keeps the controller or destroys it
 * for a normal game. From then on events drive the fight: OnPrepareToExplode counts walls,
 * OnExplode chooses a boss and shows it after a delay, the end of its intro zooms the camera in,
 * and the end of the zoom serves the spare ball and unlocks the next round. OnPrepareToExplode
 * must precede its wall's OnExplode, because it sets the flag tested there.
 */
#include "bosses/BossLevel.h"

#include "bosses/BossIntro.h"
#include "bosses/BossOrder.h"
#include "bosses/BossType.h"
#include "camera/CameraZoomV2.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "rally/InputHandler.h"
#include "services/EventReporter.h"
#include "services/ProgressionReporter.h"
#include "wall/WallExploder.h"
#include "wall/WallFreeze.h"

#include <memory>
#include <string>

namespace {
StaticReset::Entry g_reset([] {
    BossLevel::OnIsBossLevel.Clear();
    BossLevel::OnBossLevelStart.Clear();
    BossLevel::OnWillShowBossAfterExplode.Clear();
    BossLevel::OnActivateBoss.Clear();
    BossLevel::OnZoomIn.Clear();
    BossLevel::OnNewBall.Clear();
    BossLevel::OnBossLevelCompleteAfterExplode.Clear();
});

std::string ModeLine(Boss boss, bool impossible) {
    return "BossLevel: SingleBoss[" + ToString(boss) + "] , ImpMode[" + (impossible ? "True" : "False") + "]";
}

// The boss a hand-edited store names, or the first of the order with a warning.
Boss StoredBoss() {
    std::string name = SettingsStore::GetString(BossLevel::NextBossKey);
    if (std::optional<Boss> boss = ParseEnum<Boss>(name)) return *boss;
    Boss first = Boss::ZigZag;
    // ZigZag is the last resort, for when there is no BossOrder or its list is empty.
    if (BossOrder::Instance && !BossOrder::Instance->Bosses.empty())
        first = BossOrder::Instance->Bosses.front();
    Log::Warning("BossLevel: no boss named [" + name + "], fighting [" + ToString(first) + "]");
    return first;
}
} // namespace

void BossLevel::EnableSingleBossLevel(Boss nextBoss) {
    SettingsStore::SetInt(IsBossLevelKey, 1);
    SettingsStore::SetInt(IsImpossibleModeKey, 0);
    SettingsStore::SetString(NextBossKey, ToString(nextBoss));
    SettingsStore::Save();
}

// Leaves NextBossKey as it was; Awake still reads it into SingleBoss, which the start and
// completion events carry.
void BossLevel::EnableImpossibleModeBossLevel() {
    SettingsStore::SetInt(IsBossLevelKey, 1);
    SettingsStore::SetInt(IsImpossibleModeKey, 1);
    SettingsStore::Save();
}

void BossLevel::DisableBossLevel() {
    // Clearing this one key is enough, as Awake looks at the others only when it is 1.
    SettingsStore::SetInt(IsBossLevelKey, 0);
    SettingsStore::Save();
}

void BossLevel::Awake() {
    _hasNextBoss = true;
    _bosses.clear();
    for (Boss b : EnumValues<Boss>())
        _bosses.push_back(b);

    // The debug flags bypass the store and the reports, and SingleBoss keeps the value it already
    // has. DebugImpossibleMode alone also starts a boss level.
    if (DebugBossLevel || DebugImpossibleMode) {
        _isImpossibleMode = DebugBossLevel ? DebugImpossibleMode : true;
        Log::Error("DEBUGING BOSS LEVEL - DISABLE DebugBossLevel/DebugImpossibleMode BEFORE BUILDING!");
        Log::Message(ModeLine(SingleBoss, _isImpossibleMode));
        _isBossLevel = true;
        return;
    }
    // This branch returns before _isBossLevel is set, which keeps OnEnable and Start from acting
    // while the object waits to be destroyed.
    if (SettingsStore::GetInt(IsBossLevelKey) != 1) {
        Log::Message("BossLevel: Normal Mode");
        EventReporter::ReportEvent("normal_game");
        ProgressionReporter::StartNormalLevel();
        Destroy(gameObject());
        return;
    }
    _isBossLevel = true;
    _isImpossibleMode = SettingsStore::GetInt(IsImpossibleModeKey) == 1;
    SingleBoss = StoredBoss();
    Log::Message(ModeLine(SingleBoss, _isImpossibleMode));
    if (_isImpossibleMode) {
        EventReporter::ReportEvent("imp_mode_game");
        ProgressionReporter::StartBossLevel("Impossible");
    } else {
        EventReporter::ReportEvent(ToString(SingleBoss) + "_game");
        ProgressionReporter::StartBossLevel(ToString(SingleBoss));
    }
}

void BossLevel::OnEnable() {
    // A normal game's controller is on its way out and must not touch the balls or the walls.
    if (!_isBossLevel) return;
    _subs.Add(Ball::OnBallAfterStart, [this](GameObject* ball) { SaveBalls(ball); });
    _subs.Add(WallExploder::OnPrepareToExplode, [this] { CountPreparedExplosion(); });
    _subs.Add(WallExploder::OnExplode, [this] { ActivateBossOnExplode(); });
    _subs.Add(BossIntro::OnBossIntroDone, [this] { StartCoroutine(ZoomInAfterDelay()); });
    _subs.Add(CameraZoomV2::OnZoomInDone, [this] { ServeNewBall(); });
}

void BossLevel::OnDisable() { _subs.Clear(); }

void BossLevel::Start() {
    if (!_isBossLevel) return;
    OnIsBossLevel.Raise();
    OnBossLevelStart.Raise(SingleBoss, _isImpossibleMode);
    if (!BossWallParent) {
        Log::Error("BossWallParent is null!");
        return;
    }
    if (BossPopUpToRemove) Destroy(BossPopUpToRemove);
}

void BossLevel::SaveBalls(GameObject* ball) {
    if (!ball) {
        Log::Error("Could not save ballBeforeBoss!");
        return;
    }
    _ballBeforeBoss = ball;
    // The spare ball for the next serve against a boss; when it is first switched on it raises
    // OnBallAfterStart in turn, so there is always one waiting.
    _ballAfterBoss = Instantiate(ball, ball->parent());
    // The spare stays off until ServeNewBall.
    _ballAfterBoss->SetActive(false);
}

void BossLevel::CountPreparedExplosion() {
    _wallsExploded += 1;
    // With WallsUntilBoss at 2, the first explosion stops here and the second goes on. The count
    // is not reset, so each later explosion, a boss's included, goes on too.
    if (_wallsExploded < WallsUntilBoss) return;
    // No boss is left to bring, so this explosion completes the level.
    if (!_hasNextBoss) {
        OnBossLevelCompleteAfterExplode.Raise(SingleBoss, _isImpossibleMode);
        Destroy(gameObject());
        return;
    }
    OnWillShowBossAfterExplode.Raise();
    // Stays set from here on; between bosses only _activateLocked holds an explosion back.
    _shouldActivateBoss = true;
}

void BossLevel::ActivateBossOnExplode() {
    if (_activateLocked) return;
    // The lock is for the explosion that brings a boss: taken by every explosion, an earlier wall's
    // explosion would keep the boss away for good when the scene wants several walls first.
    if (!_shouldActivateBoss) return;
    // Held until ServeNewBall, so that explosions during the boss's entrance do not choose another
    // one.
    _activateLocked = true;
    if (NormalWallRemover) NormalWallRemover->SetActive(true);
    WallFreeze::FreezeWall();
    if (ChooseBoss()) StartCoroutine(ShowBossAfterDelay());
}

// Finds the next boss object and stores it in _boss, updating _hasNextBoss for the explosion that
// will follow. Returns false when there is none to show.
bool BossLevel::ChooseBoss() {
    Boss next = SingleBoss;
    if (_isImpossibleMode) {
        Log::Warning("===============NEXT BOSS INDEX: " + std::to_string(_nextBossIndex));
        // Past the last boss of the order there is none to bring (an explosion after the last one).
        if (_nextBossIndex < 0 || _nextBossIndex >= int(_bosses.size())) {
            _hasNextBoss = false;
            return false;
        }
        next = _bosses[size_t(_nextBossIndex)];
        _nextBossIndex += 1;
        // With three bosses the indices 0, 1 and 2 are used in turn; the third choice moves the
        // index to 3 and clears the flag, so the next explosion completes the level.
        if (_nextBossIndex >= int(_bosses.size())) _hasNextBoss = false;
    } else {
        _hasNextBoss = false;
    }
    GameObject* root = gameObject()->parent() ? gameObject()->parent() : BossWallParent;
    if (root) {
        // Passing true takes in inactive objects too, since a boss may be switched off until
        // ShowBoss.
        for (BossType* type : root->GetComponentsInChildren<BossType>(true)) {
            if (type->Boss == next && !type->gameObject()->isDestroyed()) {
                _boss = type->gameObject();
                return true;
            }
        }
    }
    // Without a matching BossType, a boss object already held is used if it still exists.
    if (_boss && StillExists(_boss)) return true;
    _boss = nullptr;
    Log::Error("Boss not found for type: " + ToString(next));
    return false;
}

// Compares addresses with the world's objects and does not dereference obj, which may point to an
// object already freed.
bool BossLevel::StillExists(const GameObject* obj) const {
    for (const auto& o : World::Current()->objects())
        if (o.get() == obj) return !o->isDestroyed();
    return false;
}

Coroutine BossLevel::ShowBossAfterDelay() {
    co_await WaitForSeconds{ShowBossDelay};
    ShowBoss();
}

void BossLevel::ShowBoss() {
    // The boss may have been destroyed during the delay.
    if (!_boss || !StillExists(_boss)) return;
    // Raised before the boss is switched on, so listeners run ahead of its activation.
    OnActivateBoss.Raise(_boss);
    _boss->SetActive(true);
    // Everything below the parent runs its activation handling afresh.
    if (BossWallParent) {
        BossWallParent->SetActive(false);
        BossWallParent->SetActive(true);
    }
}

Coroutine BossLevel::ZoomInAfterDelay() {
    co_await WaitForSeconds{ZoomInDelay};
    ZoomIn();
}

void BossLevel::ZoomIn() {
    // Presses stay off during the zoom; ServeNewBall turns them on again.
    if (InputHandler) InputHandler->ReadPresses = false;
    OnZoomIn.Raise();
}

void BossLevel::ServeNewBall() {
    // Kept in a local, because switching the ball on can run SaveBalls, which puts a new spare
    // into _ballAfterBoss.
    if (GameObject* newBall = _ballAfterBoss) {
        newBall->SetActive(true);
        if (auto* ball = newBall->GetComponent<Ball>()) ball->IsSticky = false;
        OnNewBall.Raise(newBall);
        // If SaveBalls has already run, _ballBeforeBoss is the ball just served and must stay;
        // otherwise it is the old ball and goes.
        if (_ballBeforeBoss && _ballBeforeBoss != newBall) Destroy(_ballBeforeBoss);
    }
    if (InputHandler) InputHandler->ReadPresses = true;
    // From here the next explosion may bring the next boss.
    _activateLocked = false;
}

void BossLevel::RemapReferences(const CloneMap& map) {
    map.Remap(NormalWallRemover);
    map.Remap(BossWallParent);
    map.Remap(InputHandler);
    map.Remap(BossPopUpToRemove);
}
