/*
 * Shows the pop-up once for each time the stored flag is set to 1.
 */
#include "missions/NewMasterPopupShower.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "missions/MissionListener.h"

void NewMasterPopupShower::Start() {
    if (SettingsStore::GetInt(MissionListener::NewPlayerUnlockedKey) != 1) return;
    // Cleared and saved before the pop-up opens, so a later start does not show it again.
    SettingsStore::SetInt(MissionListener::NewPlayerUnlockedKey, 0);
    SettingsStore::Save();
    if (NewMasterPopUp) NewMasterPopUp->SetActive(true);
}

void NewMasterPopupShower::RemapReferences(const CloneMap& map) { map.Remap(NewMasterPopUp); }
