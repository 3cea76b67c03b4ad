#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

class GameObject;

// The one way game code leaves a scene: show the fade-out overlay, wait, load the next scene by name.
class SceneLoader : public Behaviour {
    SMASHWALL_COMPONENT(SceneLoader)
  public:
    static constexpr float DefaultFadeOutTime = 0.65f;
    static constexpr const char* GoodiesPopUpShownKey = "datPoptja30iphone";

    GameObject* FadeOutObj = nullptr;
    bool IsTestingAds = false;
    float fadeOutTime = 0; // seconds of game time; 0 or less becomes DefaultFadeOutTime

    std::string _sceneName;
    int _gameCount = 0;

    void FadeOutToScene(std::string_view sceneName);
    void SlowFadeOutToScene(std::string_view sceneName);
    void ImmediateLoadScene(std::string_view sceneName);

    bool ShouldShowSimpleAd();
    void ShowSimpleAd() {}
    void ReportSimpleAdReady();
    void ReportSimpleAdNotReady();
    void ReportSimpleAdFinished();
    void ReportSimpleAdSkipped();
    void ReportSimpleAdFailed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Coroutine FadeOutAndLoad();
    void LoadStoredScene();
    void ReportSimpleAd(const char* eventName);
};
