/*
 * Builds its message at run time, because it contains the service's name, and sets it once if a
 * text element is present.
 */
#include "leaderboard/HighScoreErrorText.h"

#include "engine/ui/Text.h"
#include "services/GamesService.h"

std::string HighScoreErrorText::AndroidErrorText() {
    return "could not load scores.\nplease check network availability\nor log into " +
           GamesService::DefaultName() + "\nand try again.";
}

void HighScoreErrorText::Start() {
    if (Text* text = GetComponent<Text>()) text->SetText(AndroidErrorText());
}
