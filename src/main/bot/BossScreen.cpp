#include "main/bot/BossScreen.h"

#include "engine/input/Input.h"
#include "main/bot/BotContext.h"
#include "main/bot/RallyPlayer.h"
#include "scenes/BossButtonBuilder.h"
#include "scenes/ObjectNames.h"

bool BossScreen::TakeButton(BotContext& bot) { return bot.TapIfThere(ObjectNames::BossButton); }

bool BossScreen::Play(BotContext& bot) {
    if (!_onScene(bot, BossChallengeSceneName)) return false;
    bot.rally->Forget();
    if (bot.HandRests()) return true;
    if (bot.TapIfThere(ObjectNames::ClaimButton)) return true;
    if (bot.TapIfThere(ObjectNames::StartFightButton)) return true;
    // A victory plays out before its reward: wait for it; otherwise read the screen a while and go home.
    if (bot.sight.Find(ObjectNames::DefeatedBanner) || bot.now - bot.sceneSince < ReadSeconds) return true;
    bot.TapOrKey(ObjectNames::HomeButton, _back, KeyCode::Escape);
    return true;
}
