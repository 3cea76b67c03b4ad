/*
 * Keeps its tally in the settings store, so it adds up across games, and checks the hour each time
 * a game is counted.
 */
#include "missions/AnarchyGirlMission.h"

#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "scoring/GameCounter.h"

void AnarchyGirlMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(GameCounter::OnGameCountIncr, [this](int count) { GameCountIncrHandler(count); });
}

void AnarchyGirlMission::GameCountIncrHandler(int) {
    int n = SettingsStore::GetInt(CounterKey);
    if (DeviceClock::Now().Hour() < LateHour) return;
    SettingsStore::SetInt(CounterKey, n + 1);
    SettingsStore::Save();
    // With 9 stored, a game in hour 22 writes 10 and completes.
    if (n + 1 >= Games) CompleteMission();
}

void AnarchyGirlMission::BallMissHandler() { DoneListening(false); }
