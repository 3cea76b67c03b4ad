/*
 * Drives the boss screen from events: the boss selection picks the first state, the totems' stop
 * after a victory leads to the reward, and a click on the claim button leads to the locked state
 * or the splash scene. State changes go through ChangeStateForceBoss, which records the state and
 * then raises the two events in order. _boss and _isImpossible hold the current selection, which
 * can differ from the boss a Complete event names.
 */
#include "bosses/BossScreenState.h"

#include "app/SceneLoader.h"
#include "bosses/CompletedBossState.h"
#include "bosses/NextBossSelector.h"
#include "bosses/TotemsAxisStop.h"
#include "engine/core/CloneMap.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/ClaimItButton.h"
#include "revive/PowerUps.h"

namespace {
StaticReset::Entry g_reset([] {
    BossScreenState::OnStateChange.Clear();
    BossScreenState::OnAfterStateChange.Clear();
});
constexpr const char* TestError = "BossScreenState IsTest is on! Disabled before building!";
} // namespace

void BossScreenState::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected,
              [this](Boss boss, bool isImpossible, bool) { BossSelectedHandler(boss, isImpossible); });
    _subs.Add(NextBossSelector::OnNoBossSelected, [this] { NoBossSelectedHandler(); });
    _subs.Add(TotemsAxisStop::OnAxisAnimationStopped, [this] {
        // A stop in any other state is ignored; without this test it would bring up a reward with
        // no victory before it.
        if (_prevState == State::Complete) StartCoroutine(ShowRewardAfterDelay());
    });
    _subs.Add(ClaimItButton::OnClick, [this] { StartCoroutine(ClaimAfterDelay()); });
}

void BossScreenState::OnDisable() { _subs.Clear(); }

void BossScreenState::ChangeState(State newState) { ChangeStateForceBoss(newState, _boss, _isImpossible); }

void BossScreenState::ChangeStateForceBoss(State newState, Boss boss, bool isImpossible) {
    // Despite its name this holds the current state once a change is made. It is set before the
    // events, so listeners that ask for it already see the new state.
    _prevState = newState;
    OnStateChange.Raise(newState, boss, isImpossible);
    OnAfterStateChange.Raise(newState, boss, isImpossible);
}

void BossScreenState::BossSelectedHandler(Boss boss, bool isImpossibleMode) {
    _boss = boss;
    _isImpossible = isImpossibleMode;
    if (IsTest) {
        Log::Error(TestError);
        ChangeState(TestState);
        return;
    }
    CompletedBossState* completed = CompletedBossState::Instance;
    if (completed && completed->IsComplete()) {
        completed->ResetCompletedBoss();
        ChangeStateForceBoss(State::Complete, completed->CompletedBoss(), completed->IsImpossibleComplete());
        return;
    }
    ChangeState(State::Ready);
}

void BossScreenState::NoBossSelectedHandler() {
    // The fields are set before any state change, so that later calls to ChangeState also carry
    // Blackout and impossible mode.
    _boss = Boss::Blackout;
    _isImpossible = true;
    if (IsTest) {
        Log::Error(TestError);
        ChangeState(TestState);
        return;
    }
    ChangeStateForceBoss(State::Complete, Boss::Blackout, true);
}

Coroutine BossScreenState::ShowRewardAfterDelay() {
    co_await WaitForSeconds{RewardDelay};
    ChangeState(State::Reward);
}

Coroutine BossScreenState::ClaimAfterDelay() {
    co_await WaitForSeconds{ClaimDelay};
    // With AllPowerUps active, the reward for impossible mode, the screen is left for the splash
    // scene instead of being locked.
    if (PowerUps::Instance && PowerUps::Instance->IsPowerUpActive(PowerUpsType::AllPowerUps)) {
        if (SceneLoader) SceneLoader->SlowFadeOutToScene("splash");
    } else {
        ChangeState(State::Locked);
    }
}

void BossScreenState::Update() {
    // In test mode a new TestState takes effect on the next frame; the comparison keeps an
    // unchanged state from being announced every frame.
    if (IsTest && TestState != _prevState) ChangeState(TestState);
}

void BossScreenState::RemapReferences(const CloneMap& map) { map.Remap(SceneLoader); }
