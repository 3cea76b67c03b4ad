/*
 * Writes the number of games left into its Text each time BossBtnToggler reports the lock; a value
 * of 3 gives "Opens in: 3 Games".
 */
#include "scoring/HideUntilNumGamesText.h"

#include "bosses/BossBtnToggler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void HideUntilNumGamesText::Awake() { _text = GetComponent<Text>(); }

void HideUntilNumGamesText::OnEnable() {
    _subs.Add(BossBtnToggler::OnLockedUntilNumGames,
              [this](int gamesLeft) { LockedUntilNumGamesHandler(gamesLeft); });
}

void HideUntilNumGamesText::OnDisable() { _subs.Clear(); }

void HideUntilNumGamesText::LockedUntilNumGamesHandler(int gamesLeft) {
    if (_text) _text->text = "Opens in: " + std::to_string(gamesLeft) + " Games";
}
