/*
 * Holds the frame while the consent button is on, and reads and taps it once the hand has rested.
 */
#include "main/bot/ConsentScreen.h"

#include "main/bot/BotContext.h"
#include "main/bot/RallyPlayer.h"
#include "scenes/ObjectNames.h"

bool ConsentScreen::Play(BotContext& bot) {
    if (!bot.sight.Find(ObjectNames::ConsentYesButton, _yes)) return false;
    bot.rally->Forget();
    if (!bot.HandRests()) bot.Tap(ObjectNames::ConsentYesButton);
    return true;
}
