/*
 * Overwrites the speed and wait of the Wall on the same object at start, and can put the saved
 * values back when an explosion is reported.
 */
#include "wall/WallDebugExplode.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "wall/Wall.h"
#include "wall/WallExploder.h"

void WallDebugExplode::Start() {
    Log::Error("WallDebugExplode is enabled! Turn off before building!!!");
    _wall = GetComponent<Wall>();
    if (!_wall) return;
    _prevSpeed = _wall->ForwardSpeed;
    _prevTimeInMin = _wall->TimeInMin;
    // Wall reads this speed again while it stands at its start line, so the order of the two Start
    // calls doesn't matter.
    _wall->ForwardSpeed = 2;
    // Zero stays zero when Wall multiplies the wait by 1.5.
    _wall->TimeInMin = 0;
}

void WallDebugExplode::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { HandleExplode(); });
}

void WallDebugExplode::OnDisable() { _subs.Clear(); }

void WallDebugExplode::HandleExplode() {
    if (!SingleExplodeOnly || !_wall) return;
    _wall->ForwardSpeed = _prevSpeed;
    _wall->TimeInMin = _prevTimeInMin;
}
