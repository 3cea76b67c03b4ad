/*
 * Caches a scene-name comparison and repeats it only when the arrival count changes.
 */
#include "main/bot/OnScene.h"

#include "main/bot/BotContext.h"

bool OnScene::operator()(const BotContext& bot, const char* name) {
    if (_arrival != bot.sceneArrivals) {
        _arrival = bot.sceneArrivals;
        _here = bot.sceneName == name;
    }
    return _here;
}
