/*
 * Persist is a no-op here, so Save can call it unconditionally.
 */
#include "engine/store/StoreFileSystem.h"

void StoreFileSystem::Persist() {}
