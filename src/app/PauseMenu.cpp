/*
 * Switches a separate menu object on and off with the pause and resume events. This component must
 * sit on an object that stays active while the menu is hidden, because OnDisable drops the
 * subscription that opens the menu.
 */
#include "app/PauseMenu.h"

#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

void PauseMenu::OnEnable() {
    _subs.Add(PauseButton::OnPauseClick, [this] {
        if (PauseMenuParent) PauseMenuParent->SetActive(true);
    });
    _subs.Add(ResumeButton::OnResumeClick, [this] {
        if (PauseMenuParent) PauseMenuParent->SetActive(false);
    });
}

void PauseMenu::OnDisable() { _subs.Clear(); }

void PauseMenu::RemapReferences(const CloneMap& map) { map.Remap(PauseMenuParent); }
