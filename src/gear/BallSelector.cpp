/*
 * Keeps the selected ball in the settings store, not in a member, and goes back to it on each
 * query. Select stores first and raises the event second, so a listener that calls IsSelected gets
 * the new ball.
 */
#include "gear/BallSelector.h"

#include "engine/system/StaticReset.h"
#include "gear/GearSelection.h"

namespace {
StaticReset::Entry g_reset([] {
    BallSelector::OnBallSelected.Clear();
    BallSelector::ForgetWarnings();
});
} // namespace

void BallSelector::Select(BallSprite selectedBall) {
    StoreSelection(SelectedBallNameKey, selectedBall);
    OnBallSelected.Raise(selectedBall);
}

BallSprite BallSelector::GetSelectedFromDb() {
    return ReadSelection<BallSprite>(SelectedBallNameKey, "ball", _warnedName);
}

bool BallSelector::IsSelected(BallSprite item) { return GetSelectedFromDb() == item; }

void BallSelector::Awake() {
    if (SetInEditor) Select(TestingBall);
}
