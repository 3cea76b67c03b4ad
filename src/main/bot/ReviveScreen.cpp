/*
 * Claims the screen while the revive button is found, even when the hand is resting; only a press
 * that returns Tapped is counted.
 */
#include "main/bot/ReviveScreen.h"

#include "main/bot/BotContext.h"
#include "scenes/ObjectNames.h"

bool ReviveScreen::Play(BotContext& bot) {
    GameObject* revive = bot.sight.Find(ObjectNames::ReviveButton, _button);
    if (!revive) return false;
    if (!bot.overRallyHand.Resting(bot.now) &&
        bot.overRallyHand.TapControl(ObjectNames::ReviveButton, revive, bot.now, 0.8, 1.8) ==
            BotHand::Press::Tapped)
        ++_taken;
    return true;
}
