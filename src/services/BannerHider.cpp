/*
 * Hides the banner in Awake, in Start and then at set times from a coroutine.
 */
#include "services/BannerHider.h"

#include "engine/time/Coroutine.h"
#include "services/AdsShower.h"

void BannerHider::Hide() {
    if (AdsShower::Instance) AdsShower::Instance->HideBanner();
}

void BannerHider::Awake() { Hide(); }

void BannerHider::Start() {
    Hide();
    StartCoroutine(HideAgain());
}

Coroutine BannerHider::HideAgain() {
    float waited = 0;
    for (float at : {0.5f, 1.5f, 3.0f, 5.0f, 7.0f, 10.0f}) {
        // The list holds times since the start, so the waits are the differences: 0.5, 1.0, 1.5 s
        // and so on.
        co_await WaitForSeconds(at - waited);
        waited = at;
        Hide();
    }
}
