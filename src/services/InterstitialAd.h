#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Schedules the interstitial of a game scene: every third game ends with one, unless a rewarded video
// was watched in it.
class InterstitialAd : public Behaviour {
    SMASHWALL_COMPONENT(InterstitialAd)
  public:
    bool ShowForTest = false; // debug: every game

    static inline Event<> OnWillShow; // this game will end with an interstitial

    bool showAd() const { return _showAd; }
    bool doNotShow() const { return _doNotShow; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void GameCountHandler(int count);
    void BeforeLevelEndHandler();

    bool _showAd = false;
    bool _doNotShow = false;
};
