#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LifeToken.h"

#include <memory>

class InputHandler;

// Decides what a single-player miss leads to: the extra life revives at once (once per game); otherwise
// a pop-up may offer a revive for a rewarded video (once per game, from the fourth game on, with at least
// half the all-time record, not before an interstitial, not in a boss level); otherwise the player gives up.
class Reviver : public Behaviour {
    SMASHWALL_COMPONENT(Reviver)
  public:
    // Scene data.
    GameObject* RevivePopUp = nullptr; // inactive until offered
    ::InputHandler* InputHandler = nullptr;
    bool ShowForTest = false; // debug: always offer

    static constexpr float RewardDelay = 0.2f;   // game seconds
    static constexpr float NoRewardDelay = 1.5f; // game seconds
    static constexpr int FirstGameWithOffer = 4;
    static constexpr float ShareOfRecordToReach = 0.5f;

    static inline Event<> OnRevive;
    static inline Event<> OnGiveUp;
    static inline Event<> OnExtraLife;
    static inline Event<> OnBeforeShowRevivePopup;

    void CheckRevive();
    void ReviveAfterAd();
    void GiveUp();
    void Revive();
    bool ShouldShowPopUp() const;

    bool didShow() const { return _didShow; }
    bool gaveUp() const { return _gaveUp; }
    int gameCount() const { return _gameCount; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void GiveReward();
    void DelayedFailOnNoReward();
    Coroutine ReviveAfterReward();
    Coroutine GiveUpUnlessRewarded();

    bool _didShow = false;
    int _highScore = 0;
    int _currScore = 0;
    bool _gaveUp = false;
    int _gameCount = 0;
    bool _skipBeforeInterstitial = false;
    bool _isBossLevel = false;
    // The ad service may call back after this scene has gone; its callbacks check this first.
    LifeToken _life; // the video answers later
};
