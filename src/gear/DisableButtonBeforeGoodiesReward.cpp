/*
 * Turns the Button on its own object off before a goodies reward and on again if the reward fails;
 * after a success it leaves the button off.
 */
#include "gear/DisableButtonBeforeGoodiesReward.h"

#include "engine/ui/Button.h"
#include "gear/PopUp.h"

void DisableButtonBeforeGoodiesReward::OnEnable() {
    _subs.Add(PopUp::OnBeforeGoodiesReward, [this] { SetButtonEnabled(false); });
    _subs.Add(PopUp::OnGoodiesRewardFailed, [this] { SetButtonEnabled(true); });
}

void DisableButtonBeforeGoodiesReward::OnDisable() { _subs.Clear(); }

void DisableButtonBeforeGoodiesReward::SetButtonEnabled(bool enabled) {
    if (auto* button = GetComponent<Button>()) button->SetEnabled(enabled);
}
