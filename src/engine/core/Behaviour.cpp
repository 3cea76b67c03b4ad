/*
 * Passes coroutine calls on to the scheduler of the object's world, naming this behaviour as the
 * owner when starting one or stopping all.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

CoroutineId Behaviour::StartCoroutine(Coroutine routine) {
    // Also refuses a component not yet attached; the routine is dropped and 0 returned.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" +
                   (gameObject() ? gameObject()->name : std::string("?")) + "' is inactive!");
        return 0;
    }
    return gameObject()->world()->scheduler().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineId id) {
    if (gameObject()) gameObject()->world()->scheduler().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject()) gameObject()->world()->scheduler().StopAll(this);
}
