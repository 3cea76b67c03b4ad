/*
 * Measures how long the application was away and chooses on its return between a scene reset, a
 * pause click and nothing. The focus and pause callbacks both feed Suspend and Return, and
 * _suspendTime marks a suspension not yet handled. _isPaused follows the pause and resume events,
 * so a game that is already paused is not paused again.
 */
#include "app/GameResetAfterSuspend.h"

#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "services/AdsShower.h"
#include "services/AttributionAppOpen.h"

void GameResetAfterSuspend::OnEnable() {
    if (PauseButton) _subs.Add(PauseButton::OnPauseClick, [this] { _isPaused = true; });
    _subs.Add(ResumeButton::OnResumeClick, [this] { _isPaused = false; });
}

void GameResetAfterSuspend::OnDisable() { _subs.Clear(); }

void GameResetAfterSuspend::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        Return();
    else
        Suspend();
}

void GameResetAfterSuspend::OnApplicationPause(bool paused) {
    if (paused)
        Suspend();
    else
        Return();
}

void GameResetAfterSuspend::Suspend() {
    _suspendTime = DeviceClock::Now();
    bool adShowing = AdsShower::Instance && AdsShower::Instance->IsShowingAd();
    // Only records the wish to pause; the click itself waits for Return, which drops it if the
    // scene is reset instead.
    if (!IsConsentScreen && !adShowing && !_isPaused) _shouldPause = true;
}

void GameResetAfterSuspend::Return() {
    if (!_suspendTime) return;
    // Integer division drops the fraction, so 300.9 seconds away counts as 300.
    int64_t seconds = (DeviceClock::Now() - *_suspendTime) / DateTime::TicksPerSecond;
    // Focus and pause both report the same return: only the first acts on it.
    _suspendTime.reset();
    // From 301 whole seconds the return also counts as an app open. At exactly 300, or with
    // AlwaysReset, the scene is reset without that report.
    if (seconds > FiveMinutes) {
        AttributionAppOpen::ReportAppOpen();
        Reset();
    } else if (seconds == FiveMinutes || AlwaysReset) {
        Reset();
    } else if (_shouldPause) {
        // Cleared before the click, so one suspension leads to at most one pause.
        _shouldPause = false;
        if (PauseButton) PauseButton->Click();
    }
}

void GameResetAfterSuspend::Reset() {
    // A paused game's fade would wait for ever in stopped game time.
    Time::timeScale = 1;
    _shouldPause = false;
    const char* scene = IsConsentScreen ? "consent_check" : "splash";
    if (SceneLoader)
        SceneLoader->FadeOutToScene(scene);
    else
        SceneManager::LoadScene(scene);
}

void GameResetAfterSuspend::RemapReferences(const CloneMap& map) {
    map.Remap(SceneLoader);
    map.Remap(PauseButton);
}
