/*
 * Appends the stored longest combo and high score to the panel's captions, then activates the
 * panel.
 */
#include "scoring/GameOver.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "scoring/Score.h"

#include <string>

void GameOver::ShowGameOver() {
    // The number is added behind the scene's caption, so the method expects one call per panel.
    if (Combos) Combos->text += std::to_string(SettingsStore::GetInt(Score::LongestComboKey));
    if (HighScore) HighScore->text += std::to_string(SettingsStore::GetInt(Score::AllTimeHighScoreKey));
    gameObject()->SetActive(true);
}
