/*
 * Keeps the two counts that decide when the game may end: missions announced and missions done.
 * The gate event is raised once, when the counts agree after a miss. Both RemoveListener and
 * CheckListenersDone test for this, because the last report may come before or after the hub's own
 * miss handler, and _listenersDone stops the second of them from raising it again.
 */
#include "missions/MissionEvents.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "services/AnalyticsService.h"

#include <exception>
#include <string>

namespace {
StaticReset::Entry g_reset([] {
    MissionEvents::OnMissionEvent.Clear();
    MissionEvents::OnBallMissAndListenersDone.Clear();
});
}

void MissionEvents::Awake() {
    _numOfListeners = 0;
    _doneCount = 0;
    _listenersDone = false;
}

void MissionEvents::OnEnable() {
    _subs.Add(MissionListener::OnAddListener, [this] { AddListener(); });
    _subs.Add(MissionListener::OnMissionEvent, [this](MissionListener* m) { RelayMissionEvent(m); });
    _subs.Add(MissionListener::OnDoneListening, [this](bool isGameOver) { RemoveListener(isGameOver); });
    _subs.Add(Ball::OnMiss, [this] { CheckListenersDone(); });
}

void MissionEvents::OnDisable() { _subs.Clear(); }

void MissionEvents::AddListener() {
    Log::Message("MissionEvents: AddListener");
    ++_numOfListeners;
}

void MissionEvents::RelayMissionEvent(MissionListener* missionListener) {
    // Raised before the analytics call, so a failing service cannot cost the player the banner.
    // The catches below also keep a throw from reaching CompleteMission, which still has to store
    // the unlock.
    OnMissionEvent.Raise(missionListener);
    try {
        AnalyticsService::Current().CustomEvent("missionCompleted",
                                                {{"name", ToString(missionListener->PlayerAvatar)}});
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown analytics failure");
    }
}

void MissionEvents::RemoveListener(bool isGameOver) {
    Log::Message(std::string("MissionEvents: RemoveListener, isGameOver: ") +
                 (isGameOver ? "True" : "False"));
    ++_doneCount;
    // A mission that finished before the miss is counted, but only the miss may open the gate.
    if (!isGameOver) return;
    Log::Message("MissionEvents: RemoveListener, _doneCount: " + std::to_string(_doneCount) +
                 ", _numOfListeners: " + std::to_string(_numOfListeners));
    if (!_listenersDone && _doneCount == _numOfListeners) {
        _listenersDone = true;
        OnBallMissAndListenersDone.Raise();
    }
}

void MissionEvents::CheckListenersDone() {
    // Needed when no report follows the miss: with no missions 0 equals 0 and the gate opens here,
    // as it does when all finished earlier. With 2 of 3 done it returns, and the third report
    // opens the gate.
    if (_listenersDone || _doneCount != _numOfListeners) return;
    _listenersDone = true;
    Log::Message("CheckListenersDone: done!");
    OnBallMissAndListenersDone.Raise();
}
