/*
 * Builds the ring in Start and again in Update when RadiusSize differs from the last radius built.
 * _created holds the current copies, so that a rebuild can destroy the old ones first.
 */
#include "gear/CircleInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

#include <cmath>
#include <numbers>

void CircleInstantiator::Start() {
    // Recorded before building, so the first Update does not build the ring a second time.
    _prevTemp = RadiusSize;
    _created.clear();
    CreateObjects();
}

void CircleInstantiator::Update() {
    if (RadiusSize == _prevTemp) return;
    _prevTemp = RadiusSize;
    World* world = World::Current();
    for (GameObject* o : _created)
        if (world) world->Destroy(o);
    _created.clear();
    CreateObjects();
}

void CircleInstantiator::CreateObjects() {
    World* world = World::Current();
    size_t n = ObjectsToCreate.size();
    if (!world || n == 0) return;
    Vector3 prev{};
    for (size_t i = 0; i < n; ++i) {
        // A null entry leaves a gap, since the angle uses the full list length: with 24 entries,
        // entry 6 stays at 90 degrees, where x is RadiusSize and z about 0.
        if (!ObjectsToCreate[i]) continue;
        float theta = 2 * std::numbers::pi_v<float> * float(i) / float(n);
        // Placed in the ring's own frame, so the entry keeps its slot whatever the ring's turn.
        Vector3 place{std::sin(theta) * RadiusSize, 0, std::cos(theta) * RadiusSize};
        GameObject* copy = world->Instantiate(ObjectsToCreate[i], gameObject());
        copy->transform.SetLocalPosition(place);
        copy->transform.SetLocalEulerAngles({0, 0, 0});
        // Distance to the copy placed before, for the log only; the first copy has none and logs
        // 0.
        float d = _created.empty() ? 0 : (place - prev).magnitude();
        Log::Message(std::to_string(d));
        prev = place;
        _created.push_back(copy);
    }
}
