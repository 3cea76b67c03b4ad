#include "engine/store/StoreFileSystem.h"

#include <emscripten.h>

// The page's glue copies the data directory to IndexedDB (see web/smashwall-page.js).
void StoreFileSystem::Persist() {
    EM_ASM({
        if (Module.persistStore) Module.persistStore();
    });
}
