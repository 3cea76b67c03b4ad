/*
 * Fills the text element on its own object with a failure message: the problem the active service
 * states, or else general advice.
 */
#include "leaderboard/HighScoreErrorText.h"

#include "engine/ui/Text.h"
#include "services/GamesService.h"

std::string HighScoreErrorText::AndroidErrorText() {
    return "could not load scores.\nplease check network availability\nor log into " +
           GamesService::DefaultName() + "\nand try again.";
}

// Shown again at every error, so the text follows the service's latest answer.
void HighScoreErrorText::OnEnable() { ShowText(); }

void HighScoreErrorText::Start() { ShowText(); }

void HighScoreErrorText::ShowText() {
    Text* text = GetComponent<Text>();
    if (!text) return;
    // Without an active service the problem stays empty, which selects the general advice below.
    GamesService* service = GamesService::Active();
    std::string problem = service ? service->Problem() : "";
    text->SetText(problem.empty() ? AndroidErrorText() : "could not load scores.\n" + problem);
}
