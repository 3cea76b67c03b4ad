/*
 * Looks up the text for the boss in each state change of the boss screen and shows it; the state
 * itself is ignored.
 */
#include "bosses/BossDescriptionSelector.h"

#include "bosses/BossScreenState.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"

void BossDescriptionSelector::Awake() { _text = GetComponent<::Text>(); }

void BossDescriptionSelector::OnEnable() {
    _subs.Add(BossScreenState::OnStateChange, [this](BossScreenState::State, ::Boss boss, bool isImpossible) {
        SetDescription(boss, isImpossible);
    });
}

void BossDescriptionSelector::OnDisable() { _subs.Clear(); }

void BossDescriptionSelector::SetDescription(::Boss boss, bool isImpossible) {
    // Null means that no entry was found, which an existing but blank description would not.
    const std::string* text = nullptr;
    if (isImpossible) {
        text = &ImpossibleModeDescription;
    } else {
        // The first entry for a boss wins; later duplicates are not reached.
        for (const BossDescription& d : BossDescriptions)
            if (d.Boss == boss) {
                text = &d.Text;
                break;
            }
    }
    if (!text) {
        Log::Error("No text mapping found for boss: " + ToString(boss));
        // The element keeps its previous text.
        return;
    }
    if (_text) _text->text = *text;
}
