/*
 * Turns the boss and mode on offer into a title and writes it to the Text on the same object. Both
 * the selection of the next boss and a state change of the boss screen lead to SetTitle, so the
 * title follows whichever event came last.
 */
#include "bosses/BossNameSelector.h"

#include "bosses/BossScreenState.h"
#include "bosses/NextBossSelector.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"

std::optional<std::string> BossNameSelector::Title(Boss boss, bool isImpossible) {
    // Tested first, so the boss passed along with impossible mode has no effect on the title.
    if (isImpossible) return "IMPOSSIBLE MODE";
    switch (boss) {
    case Boss::ZigZag:
        return "Beat THE ZIGZAG!";
    case Boss::Blackout:
        return "Beat THE VOID!";
    case Boss::Portals:
        return "Beat THE PORTALS!";
    case Boss::Curves:
        return "Beat THE BENDER!";
    case Boss::Hungry:
        return "Beat THE HUNGER!";
    case Boss::Flipper:
        return "Beat THE FLIPPER!";
    case Boss::Cerberus:
        return "Beat THE DOGS!";
    case Boss::Cannon:
        return "Beat THE LASERS!";
    }
    // Reached by a value that matches no case, such as one cast from an integer; SetTitle then
    // logs an error and keeps the old text.
    return std::nullopt;
}

void BossNameSelector::Awake() { _text = GetComponent<Text>(); }

void BossNameSelector::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected,
              [this](Boss boss, bool isImpossible, bool) { SetTitle(boss, isImpossible); });
    _subs.Add(BossScreenState::OnStateChange,
              [this](BossScreenState::State, Boss boss, bool isImpossible) { SetTitle(boss, isImpossible); });
}

void BossNameSelector::OnDisable() { _subs.Clear(); }

void BossNameSelector::SetTitle(Boss boss, bool isImpossible) {
    std::optional<std::string> title = Title(boss, isImpossible);
    if (!title) {
        Log::Error("Specified argument was out of the range of valid values. (Parameter 'boss')");
        return;
    }
    if (_text) _text->text = *title;
}
