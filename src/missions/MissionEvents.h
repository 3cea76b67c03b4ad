#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MissionListener;

// The mission hub of a game scene: counts the missions that matter, relays completions, and opens the
// game-over gate once the ball is missed and every mission has reported that it is done.
class MissionEvents : public Component {
    SMASHWALL_COMPONENT(MissionEvents)
  public:
    using MissionEventHandler = Event<MissionListener*>;
    using BallMissAndListenersDoneAction = Event<>;

    static inline MissionEventHandler OnMissionEvent;
    static inline BallMissAndListenersDoneAction OnBallMissAndListenersDone;

    int numOfListeners() const { return _numOfListeners; }
    int doneCount() const { return _doneCount; }
    bool listenersDone() const { return _listenersDone; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddListener();
    void RelayMissionEvent(MissionListener* missionListener);
    void RemoveListener(bool isGameOver);
    void CheckListenersDone();

    int _numOfListeners = 0;
    int _doneCount = 0;
    bool _listenersDone = false;
};
