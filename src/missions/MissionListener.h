#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

// The base of every avatar mission: a component in the game scene that watches game events and, when
// its condition holds, completes and unlocks its avatar. At the miss it either completes or reports
// that it is done, which is what the game-over gate of MissionEvents waits for.
//
// A subclass that listens to more events overrides OnEnable, calls MissionListener::OnEnable() first
// and adds its subscriptions to _subs; OnDisable drops them all.
class MissionListener : public Behaviour {
  public:
    using AddListenerAction = Event<>;
    using MissionEventAction = Event<MissionListener*>;
    using DoneListeningAction = Event<bool>;

    static constexpr const char* NewPlayerUnlockedKey = "schewppesSodaIsYum";
    static constexpr const char* LastUnlockedPlayerKey = "oatsDrinkTastesGoodInTea";

    static inline AddListenerAction OnAddListener;     // a mission that matters announced itself
    static inline MissionEventAction OnMissionEvent;   // (mission) it completed
    static inline DoneListeningAction OnDoneListening; // (isGameOver) it has nothing more to do

    // Scene data: the avatar this mission unlocks.
    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;

    // PlayerOne is always available; every other avatar is locked until its flag is stored.
    static bool IsLocked(::PlayerAvatar playerAvatar);
    static void UnlockPlayer(::PlayerAvatar playerAvatar);

    void CompleteMission();
    // Missions call it with false; the banner calls it with true once the mission's banner was shown.
    void DoneListening(bool fromBanner);
    virtual void BallMissHandler() = 0;

    bool isGameOver() const { return _isGameOver; }
    bool isMissionCompleted() const { return _isMissionCompleted; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  protected:
    bool _isGameOver = false;
    bool _isMissionCompleted = false;

  private:
    void MissHandler();
};
