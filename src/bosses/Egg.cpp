/*
 * Shifts its object once, in Start, by up to 2 units along each axis.
 */
#include "bosses/Egg.h"

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"

void Egg::Start() {
    Vector3 p = transform().position();
    float x = Random::Range(-2.0f, 2.0f);
    float y = Random::Range(-2.0f, 2.0f);
    transform().SetPosition({p.x + x, p.y + y, 0});
}
