/*
 * Turns a click into the shared pause event and shows or hides the button as the game's state
 * changes. Events from the game-over controls, ads, the revive pop-up and resume all end in Show.
 * It switches the image and button components rather than the object, so the subscriptions stay
 * alive while the button is hidden and can bring it back.
 */
#include "app/PauseButton.h"

#include "app/ResumeButton.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "revive/Reviver.h"
#include "scoring/GameOverParent.h"
#include "services/AdsShower.h"

namespace {
StaticReset::Entry g_reset([] {
    PauseButton::OnPauseClick.Clear();
    PauseButton::OnShowButton.Clear();
    PauseButton::OnHideButton.Clear();
});
} // namespace

// Static, so callers need no reference to a button; each enabled pause button responds.
void PauseButton::ShowPauseButton() { OnShowButton.Raise(); }
void PauseButton::HidePauseButton() { OnHideButton.Raise(); }

void PauseButton::Click() {
    // With no listener nothing would pause, so the button stays visible and usable.
    if (!OnPauseClick.HasListeners()) return;
    OnPauseClick.Raise();
    Show(false);
}

void PauseButton::Show(bool show) {
    _shown = show;
    if (auto* image = GetComponent<Image>()) image->SetEnabled(show);
    if (auto* button = GetComponent<Button>()) button->SetEnabled(show);
}

void PauseButton::OnEnable() {
    auto hide = [this] { Show(false); };
    auto show = [this] { Show(true); };
    _subs.Add(GameOverParent::OnGameOverUiWillShow, hide);
    _subs.Add(AdsShower::OnBeforeShowInterstitial, hide);
    _subs.Add(Reviver::OnBeforeShowRevivePopup, hide);
    _subs.Add(OnHideButton, hide);
    _subs.Add(ResumeButton::OnResumeClick, show);
    _subs.Add(OnShowButton, show);
    _subs.Add(Reviver::OnRevive, show);
}

void PauseButton::OnDisable() { _subs.Clear(); }
