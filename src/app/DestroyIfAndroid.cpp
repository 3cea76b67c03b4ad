/*
 * Destroys its own object in Awake, with no platform test.
 */
#include "app/DestroyIfAndroid.h"

#include "engine/core/World.h"

void DestroyIfAndroid::Awake() { Destroy(gameObject()); }
