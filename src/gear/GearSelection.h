#pragma once
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "game/EnumNames.h"

#include <string>

// The stored selection of one kind of gear: the item's enum name under `key`. A missing or empty name
// is the first item; a name the game does not know (a damaged store) is the first item too, with one
// warning per such name, since the store is read many times per scene.
template <NamedEnum E> E ReadSelection(const char* key, const char* kind, std::string& warnedName) {
    std::string name = SettingsStore::GetString(key);
    if (name.empty()) return E(0);
    if (auto item = ParseEnum<E>(name)) return *item;
    if (name != warnedName) Log::Warning(std::string("Unknown selected ") + kind + ": " + name);
    warnedName = name;
    return E(0);
}

template <NamedEnum E> void StoreSelection(const char* key, E item) {
    SettingsStore::SetString(key, std::string(EnumName(item)));
    SettingsStore::Save();
}
