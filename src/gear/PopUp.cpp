/*
 * Decides whether the goodies pop-up stays on screen and leads from its button to the prize
 * machine. Start destroys the pop-up if it should not show. A click waits ShowAdDelay, then
 * requests a rewarded video; success loads the machine scene after a further second, failure
 * raises OnGoodiesRewardFailed.
 */
#include "gear/PopUp.h"

#include "app/SceneLoader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "gear/GearLocker.h"
#include "services/AdsShower.h"

namespace {
StaticReset::Entry g_reset([] {
    PopUp::OnNoPopUp.Clear();
    PopUp::OnPopUp.Clear();
    PopUp::OnPopUpClick.Clear();
    PopUp::OnBeforeGoodiesReward.Clear();
    PopUp::OnGoodiesRewardFailed.Clear();
});
} // namespace

PopUp::PopUp() {
    // Invoke finds its method by this name, so the string must match the one used in
    // LoadGoodiesMachine.
    RegisterInvoke("PopUpShown", &PopUp::PopUpShown);
    RegisterInvoke("ShowAd", &PopUp::ShowAd);
}

void PopUp::Start() {
    if (ShouldShow()) return;
    OnNoPopUp.Raise();
    if (World* world = World::Current()) world->Destroy(gameObject());
}

bool PopUp::ShouldShow() const {
    if (ShowForTesting) return true;
    if (!AdsShower::IsRewardedVideoReady() || GearLocker::UnlockedAll()) return false;
    // Once shown, the pop-up returns at random: with the default 3 the draw is 0, 1 or 2 and only
    // 0 shows it. Odds below 1 count as 1, which shows it each time.
    if (SettingsStore::GetInt(DidShowKey) == 1)
        return Random::Range(0, std::max(OddsToShowPopUpOneToX, 1)) == 0;
    Log::Message("Popup never shown, will show");
    return true;
}

void PopUp::PopUpShown() {
    OnPopUp.Raise();
    if (SettingsStore::GetInt(DidShowKey) == 1) return;
    Log::Message("Popup shown, saving");
    SettingsStore::SetInt(DidShowKey, 1);
    SettingsStore::Save();
}

void PopUp::LoadGoodiesMachine() {
    OnPopUpClick.Raise();
    Invoke("ShowAd", ShowAdDelay);
}

void PopUp::ShowAd() {
    OnBeforeGoodiesReward.Raise();
    if (!AdsShower::Instance) {
        FireFailedEvent();
        return;
    }
    // The reward callback uses this object and so is guarded by _life, which OnDestroy ends; the
    // failure callback is static and needs no guard.
    AdsShower::Instance->ShowRewardedVideoAd(_life.Guard([this] { GiveReward(); }), FireFailedEvent);
}

void PopUp::OnDestroy() { _life.End(); }

void PopUp::GiveReward() { StartCoroutine(LoadMachineAfterReward()); }

Coroutine PopUp::LoadMachineAfterReward() {
    co_await WaitForSecondsRealtime(1);
    Log::Message("Rewarded ad was successfully shown!");
    if (SceneLoader) SceneLoader->FadeOutToScene(MachineSceneName);
}

void PopUp::FireFailedEvent() { OnGoodiesRewardFailed.Raise(); }

void PopUp::RemapReferences(const CloneMap& map) { map.Remap(SceneLoader); }
