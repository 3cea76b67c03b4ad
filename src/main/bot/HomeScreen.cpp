#include "main/bot/HomeScreen.h"

#include "engine/input/Input.h"
#include "main/bot/BossScreen.h"
#include "main/bot/BotContext.h"
#include "main/bot/RallyPlayer.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"

bool HomeScreen::Play(BotContext& bot) {
    if (!bot.sight.Find(ObjectNames::PlayButton, _play)) return false;
    bot.rally->Forget();
    if (bot.HandRests()) return true;
    if (VisitSettingsNowAndThen(bot)) return true; // before the boss button, which is open most of the time
    if (BossScreen::TakeButton(bot)) return true;
    // After some games a person looks where the records stand before playing on.
    if (VisitNowAndThen(bot, ObjectNames::LeaderboardButton, _gamesAtLeaderboardVisit, 1)) return true;
    // The home screen announces a new avatar with a pop-up: a person reads it and taps its OK first.
    if (bot.TapOrKey(ObjectNames::NewMasterPopUpButton, _closePopUp, KeyCode::Escape) !=
        BotHand::Press::Unavailable)
        return true;
    if (VisitNowAndThen(bot, ObjectNames::GoodiesButton, _gamesAtGoodiesVisit, GoodiesEveryNthGame))
        return true;
    PressPlay(bot);
    return true;
}

bool HomeScreen::VisitSettingsNowAndThen(BotContext& bot) {
    if (bot.sight.Find(ObjectNames::SettingsPanel)) {
        bot.TapOrKey(ObjectNames::SettingsCloseButton, _closeSettings, KeyCode::Escape);
        return true;
    }
    return VisitNowAndThen(bot, ObjectNames::SettingsButton, _gamesAtSettingsVisit, SettingsEveryNthGame);
}

bool HomeScreen::VisitNowAndThen(BotContext& bot, const char* button, int& gamesAtVisit, int every) {
    if (bot.gameOvers < gamesAtVisit + every || !bot.sight.Find(button)) return false;
    BotHand::Press press = bot.Tap(button);
    if (press == BotHand::Press::Tapped) gamesAtVisit = bot.gameOvers;
    return press != BotHand::Press::Unavailable;
}

void HomeScreen::PressPlay(BotContext& bot) {
    // Only home's own play button goes by the keys; another screen's is tapped.
    const bool home = bot.sceneName == SplashSceneName;
    BotKeys* keys = home && _homeStarts % KeyboardEveryNthHomeStart == 1 ? &_keys : nullptr;
    if (bot.Tap(ObjectNames::PlayButton, keys) == BotHand::Press::Tapped && home) ++_homeStarts;
}
