#include "match/StartPositionSetter.h"

#include "engine/core/GameObject.h"
#include "gear/PlayerSelector.h"
#include "match/CarouselSeam.h"

void StartPositionSetter::Start() {
    std::optional<float> angleSize = CarouselSeam::AngleSize(*gameObject());
    if (!angleSize) return;
    float y = 360.0f - *angleSize * float(int(PlayerSelector::GetSelectedAvatarFromDb()));
    transform().SetLocalEulerAngles({0, y, 0});
}
