#include "main/bot/LeaderboardScreen.h"

#include "engine/input/Input.h"
#include "main/bot/BotContext.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/ObjectNames.h"

bool LeaderboardScreen::Play(BotContext& bot) {
    if (!_onScene(bot, LeaderboardSceneName)) return false;
    if (_since != bot.sceneSince) {
        _since = bot.sceneSince;
        _scopesLookedAt = 0;
    }
    if (bot.HandRests()) return true;
    // The scope buttons wait while a list loads; each list is read before the next scope is chosen.
    constexpr const char* Scopes[] = {ObjectNames::TodayButton, ObjectNames::WeekButton};
    constexpr double GiveUpSeconds = 30; // an error leaves the buttons unusable: go back
    if (_scopesLookedAt < 2 && bot.now - bot.sceneSince < GiveUpSeconds) {
        if (bot.Tap(Scopes[_scopesLookedAt]) == BotHand::Press::Tapped) ++_scopesLookedAt;
        return true;
    }
    bot.TapOrKey(ObjectNames::HomeButton, _back, KeyCode::Escape);
    return true;
}
