/*
 * Turns the object back by one slot angle per avatar index at Start, or leaves it alone without a
 * CircleSnapper.
 */
#include "match/StartPositionSetter.h"

#include "engine/core/GameObject.h"
#include "gear/CircleSnapper.h"
#include "gear/PlayerSelector.h"

void StartPositionSetter::Start() {
    auto* snapper = GetComponent<CircleSnapper>();
    if (!snapper) return;
    // With 45-degree slots, index 3 gives 360 - 135 = 225.
    float y = 360.0f - snapper->AngleSize * float(int(PlayerSelector::GetSelectedAvatarFromDb()));
    transform().SetLocalEulerAngles({0, y, 0});
}
