/*
 * Routes a miss from CheckRevive to an extra life, the pop-up or giving up, and later resumes play
 * through Revive or ends it through GiveUp. The extra-life path waits for
 * OnExtraLifeAnimationFinished; the pop-up path waits for ReviveTimer's timeout or for
 * ReviveAfterAd. Event handlers keep the score, game count and blocking flags that ShouldShowPopUp
 * reads. Showing the pop-up stops the reading of presses, and both endings turn it on again.
 */
#include "revive/Reviver.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Coroutine.h"
#include "rally/InputHandler.h"
#include "revive/ExtraLifeAnimation.h"
#include "revive/ExtraLifePowerUp.h"
#include "revive/ReviveTimer.h"
#include "scoring/GameCounter.h"
#include "scoring/Score.h"
#include "services/AdsShower.h"
#include "services/InterstitialAd.h"
#include "wall/WallFreeze.h"

namespace {
StaticReset::Entry g_reset([] {
    Reviver::OnRevive.Clear();
    Reviver::OnGiveUp.Clear();
    Reviver::OnExtraLife.Clear();
    Reviver::OnBeforeShowRevivePopup.Clear();
});
} // namespace

// Read once, so the share to reach is measured against the record as it stood at Awake, even if
// this game beats it.
void Reviver::Awake() { _highScore = Score::GetAllTimeHighScore(); }

void Reviver::OnEnable() {
    _subs.Add(Score::OnScoreUpdate, [this](int score) { _currScore = score; });
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { _gameCount = count; });
    _subs.Add(InterstitialAd::OnWillShow, [this] { _skipBeforeInterstitial = true; });
    _subs.Add(ReviveTimer::OnReviveTimerTimeout, [this] { GiveUp(); });
    _subs.Add(ExtraLifeAnimation::OnExtraLifeAnimationFinished, [this] { Revive(); });
    // A lost boss fight is not revived: the boss level ends with its own score.
    _subs.Add(BossLevel::OnIsBossLevel, [this] { _isBossLevel = true; });
}

void Reviver::OnDisable() { _subs.Clear(); }

void Reviver::OnDestroy() { _life.End(); }

void Reviver::Start() {
    if (ShowForTest) Log::Error("Revive.ShowForTest is true! Disable before building!");
}

void Reviver::CheckRevive() {
    if (ExtraLifePowerUp::Instance && ExtraLifePowerUp::Instance->HasExtraLife()) {
        ExtraLifePowerUp::Instance->UseExtraLife();
        WallFreeze::FreezeWall();
        // The animation's listener is what leads back to Revive; with none, the game would wait
        // behind a frozen wall, hence the error.
        if (!OnExtraLife.HasListeners()) {
            Log::Error("No listener set for OnExtraLife!");
            return;
        }
        OnExtraLife.Raise();
        return;
    }
    if (_didShow || !ShouldShowPopUp()) {
        GiveUp();
        return;
    }
    if (InputHandler) InputHandler->ReadPresses = false;
    _didShow = true;
    OnBeforeShowRevivePopup.Raise();
    if (RevivePopUp) RevivePopUp->SetActive(true);
    WallFreeze::FreezeWall();
}

bool Reviver::ShouldShowPopUp() const {
    // Skips the checks below, video readiness included, but CheckRevive still limits the offer to
    // one.
    if (ShowForTest) return true;
    if (_skipBeforeInterstitial || _isBossLevel) return false;
    if (_gameCount < FirstGameWithOffer) return false;
    // With a record of 41 the limit is 20.5: a score of 20 is refused and 21 passes. A record of 0
    // refuses no score from 0 up.
    if (_highScore * ShareOfRecordToReach > _currScore) return false;
    return AdsShower::IsRewardedVideoReady();
}

void Reviver::GiveUp() {
    _gaveUp = true;
    if (InputHandler) InputHandler->ReadPresses = true;
    OnGiveUp.Raise();
}

void Reviver::Revive() {
    if (InputHandler) InputHandler->ReadPresses = true;
    OnRevive.Raise();
    // Comes after the event, so OnRevive's listeners run while the wall is still frozen.
    WallFreeze::UnFreezeWall();
}

void Reviver::ReviveAfterAd() {
    auto reward = _life.Guard([this] { GiveReward(); });
    auto fail = _life.Guard([this] { DelayedFailOnNoReward(); });
    if (AdsShower::Instance)
        AdsShower::Instance->ShowRewardedVideoAd(reward, fail);
    else
        fail(); // no ad service in this scene: as a missing video
}

void Reviver::GiveReward() {
    // The timer can run out while the video is pending; a reward that arrives after that no longer
    // revives.
    if (_gaveUp) {
        Log::Error("Already gave up, cannot revive!");
        return;
    }
    StartCoroutine(ReviveAfterReward());
}

Coroutine Reviver::ReviveAfterReward() {
    co_await WaitForSeconds(RewardDelay);
    Log::Message("Rewarded ad was successfully shown!");
    Revive();
}

void Reviver::DelayedFailOnNoReward() { StartCoroutine(GiveUpUnlessRewarded()); }

Coroutine Reviver::GiveUpUnlessRewarded() {
    co_await WaitForSeconds(NoRewardDelay);
    // A reward may still come in during the wait; if DidReward is true by then, nothing is given
    // up and GiveReward's path decides.
    if (!AdsShower::Instance || !AdsShower::Instance->DidReward()) GiveUp();
}

void Reviver::RemapReferences(const CloneMap& map) {
    map.Remap(RevivePopUp);
    map.Remap(InputHandler);
}
