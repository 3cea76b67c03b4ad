/*
 * Keeps the name of the next scene and loads it either after a timed fade or at once. Both routes
 * store the name first and end in LoadStoredScene, which reads it only at that moment. The class
 * also follows the game count for the ad decision and reports ad events to analytics.
 */
#include "app/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "scoring/GameCounter.h"
#include "services/AnalyticsService.h"

#include <exception>

void SceneLoader::Awake() {
    if (fadeOutTime <= 0) fadeOutTime = DefaultFadeOutTime;
}

void SceneLoader::OnEnable() {
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { _gameCount = count; });
}

void SceneLoader::OnDisable() { _subs.Clear(); }

void SceneLoader::FadeOutToScene(std::string_view sceneName) {
    // Copied because the coroutine reads the name after the wait, when the caller's text may be
    // gone. A later request during the fade replaces it.
    _sceneName = std::string(sceneName);
    if (FadeOutObj) FadeOutObj->SetActive(true);
    StartCoroutine(FadeOutAndLoad());
}

void SceneLoader::SlowFadeOutToScene(std::string_view sceneName) {
    // The new time stays set, so later fades of this loader also take one second.
    fadeOutTime = 1;
    FadeOutToScene(sceneName);
}

void SceneLoader::ImmediateLoadScene(std::string_view sceneName) {
    _sceneName = std::string(sceneName);
    LoadStoredScene();
}

Coroutine SceneLoader::FadeOutAndLoad() {
    Log::Message("Loading Scene: " + _sceneName);
    co_await WaitForSeconds{fadeOutTime};
    LoadStoredScene();
}

void SceneLoader::LoadStoredScene() { SceneManager::LoadScene(_sceneName); }

bool SceneLoader::ShouldShowSimpleAd() {
    // Every condition must hold: leaving the game scene for one that is not excluded, a non-zero
    // pop-up setting, at least 15 games counted and a one-in-two draw. IsTestingAds skips the
    // draw. The draw comes last, so the shared random generator advances only when the other
    // conditions have passed.
    return SceneManager::ActiveSceneName() == "game_pell" &&
           SettingsStore::GetInt(GoodiesPopUpShownKey) != 0 && _gameCount > 14 && _sceneName != "game_pell" &&
           _sceneName != "goodies_machine_2" && (IsTestingAds || Random::Range(0, 2) == 0);
}

void SceneLoader::ReportSimpleAd(const char* eventName) {
    // An analytics exception is logged and ends here, so it does not reach the code that reports
    // the ad.
    try {
        AnalyticsService::Current().CustomEvent(
            eventName, {{"fromScene", SceneManager::ActiveSceneName()}, {"toScene", _sceneName}});
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Analytics exception!");
    }
}

// These wrappers fix the event names; the scene names are read when each one is called.
void SceneLoader::ReportSimpleAdReady() { ReportSimpleAd("simpleAdReady"); }
void SceneLoader::ReportSimpleAdNotReady() { ReportSimpleAd("simpleAdNotReady"); }
void SceneLoader::ReportSimpleAdFinished() { ReportSimpleAd("simpleAdFinished"); }
void SceneLoader::ReportSimpleAdSkipped() { ReportSimpleAd("simpleAdSkipped"); }
void SceneLoader::ReportSimpleAdFailed() { ReportSimpleAd("simpleAdFailed"); }
