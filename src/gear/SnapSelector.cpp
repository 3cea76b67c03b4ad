#include "gear/SnapSelector.h"

#include "camera/PanningOnlyCamera.h"
#include "engine/system/StaticReset.h"
#include "gear/CircleSnapper.h"
#include "gear/PlayerSelector.h"

namespace {
StaticReset::Entry g_reset([] {
    SnapSelector::OnDelayedSnap.Clear();
    SnapSelector::OnSnapSelect.Clear();
});
} // namespace

void SnapSelector::OnEnable() {
    _subs.Add(CircleSnapper::OnSnapEnd, [this](CircleSnapper* s, float angle) { SelectPlayer(s, angle); });
    _subs.Add(PanningOnlyCamera::OnPanMove, [this](GameObject* o) { CancelSelect(o); });
    // The camera's finger lifted: a selection that its drag put off waits afresh.
    _subs.Add(PanningOnlyCamera::OnEaseStart, [this](GameObject*) {
        if (_moved && _pendingSnapper) SelectPlayer(_pendingSnapper, _pendingAngle);
    });
}

void SnapSelector::OnDisable() { _subs.Clear(); }

// Starting from the stored choice, a first snap onto that same avatar raises OnDelayedSnap but not
// OnSnapSelect.
void SnapSelector::Start() { _prevSelection = PlayerSelector::GetSelectedAvatarFromDb(); }

void SnapSelector::CancelSelect(GameObject*) { _moved = true; }

void SnapSelector::SelectPlayer(CircleSnapper* circleSnapper, float angle) {
    _moved = false;
    _pendingSnapper = circleSnapper;
    _pendingAngle = angle;
    ++_round;
    StartCoroutine(DelayedSelect(circleSnapper, angle));
}

Coroutine SnapSelector::DelayedSelect(CircleSnapper* circleSnapper, float angle) {
    const int round = _round;
    co_await WaitForSeconds(SelectDelay);
    if (round != _round || _moved) co_return;
    _pendingSnapper = nullptr;
    if (!circleSnapper || circleSnapper->AngleSize <= 0) co_return;
    // Slot angles are whole multiples of the slot size; the small margin keeps a float just under one
    // from naming the slot before.
    int index = int(angle / circleSnapper->AngleSize + 1e-4f);
    if (!IsDefined(PlayerAvatar(index))) co_return;
    auto avatar = PlayerAvatar(index);
    OnDelayedSnap.Raise(avatar);
    if (avatar == _prevSelection) co_return;
    _prevSelection = avatar;
    OnSnapSelect.Raise(avatar);
}
