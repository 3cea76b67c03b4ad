/*
 * Destroys its object in Awake, rather than disabling it, with no platform test.
 */
#include "app/DisableIfAndroid.h"

#include "engine/core/World.h"

void DisableIfAndroid::Awake() { Destroy(gameObject()); }
