/*
 * Claims every frame on its scene, and reads and taps the button whenever the hand is not resting.
 */
#include "main/bot/GoodiesMachineScreen.h"

#include "main/bot/BotContext.h"
#include "scenes/GoodiesMachineScene.h"
#include "scenes/ObjectNames.h"

bool GoodiesMachineScreen::Play(BotContext& bot) {
    if (!_onScene(bot, GoodiesMachineSceneName)) return false;
    if (!bot.HandRests()) bot.Tap(ObjectNames::GoodiesInvisbleButton);
    return true;
}
