/*
 * Turns static calls into events, so callers can halt or resume the wall without holding a pointer
 * to it; Wall subscribes to both.
 */
#include "wall/WallFreeze.h"

#include "engine/system/StaticReset.h"

WallFreeze::Freeze WallFreeze::OnFreezeWall;
WallFreeze::Freeze WallFreeze::OnUnfreezeWall;

namespace {
StaticReset::Entry g_reset([] {
    WallFreeze::OnFreezeWall.Clear();
    WallFreeze::OnUnfreezeWall.Clear();
});
} // namespace

void WallFreeze::FreezeWall() {
    if (OnFreezeWall.HasListeners()) OnFreezeWall.Raise();
}

void WallFreeze::UnFreezeWall() {
    if (OnUnfreezeWall.HasListeners()) OnUnfreezeWall.Raise();
}
