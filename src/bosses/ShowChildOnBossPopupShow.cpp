/*
 * Switches on the first child at the pop-up's announcement; nothing here hides it again, and
 * without children nothing happens.
 */
#include "bosses/ShowChildOnBossPopupShow.h"

#include "bosses/BossPopUpWillShow.h"
#include "engine/core/GameObject.h"

void ShowChildOnBossPopupShow::OnEnable() {
    _subs.Add(BossPopUpWillShow::OnBossPopUpWillShow, [this] {
        if (!gameObject()->children().empty()) gameObject()->children().front()->SetActive(true);
    });
}

void ShowChildOnBossPopupShow::OnDisable() { _subs.Clear(); }
