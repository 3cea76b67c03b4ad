/*
 * Refreshes the shared context from the world each frame and hands the frame to the first screen
 * handler that accepts it, or to the rally player if none does.
 */
#include "main/Bot.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

Bot::Bot(uint32_t seed) : _bot(seed) { _bot.rally = &_rally; }

void Bot::BeforeFrame(World& world) {
    _bot.sight.LookAt(world);
    _bot.now = Time::unscaledTime();
    // Only a scene load changes the scene's name ("Play again" reloads the scene of the same name).
    if (_bot.sight.sceneLoads() != _sceneLoads) {
        // Recorded even when the name is unchanged, so a reload is compared once and keeps
        // sceneSince as it was.
        _sceneLoads = _bot.sight.sceneLoads();
        if (world.activeSceneName() != _bot.sceneName) {
            _bot.sceneName = world.activeSceneName();
            _bot.sceneSince = _bot.now;
            ++_bot.sceneArrivals;
            _bot.hand.Forget();
            _rally.OnNewScene();
        }
    }
    for (BotScreen* screen : _screens)
        if (screen->Play(_bot)) return;
    _rally.Play(_bot);
}

Bot::Stats Bot::stats() const {
    return {{_rally.stats()}, _bot.hand.taps(), _bot.hand.keyPresses(), _bot.hand.lastTapped()};
}

int Bot::keys() const {
    // The rally's key taps are added to the presses of both hands.
    return _bot.hand.keyPresses() + _bot.overRallyHand.keyPresses() + _rally.stats().keyTaps;
}

Bot::InterruptionStats Bot::interruptions() const {
    return {_revive.taken(), _ads.closed(), _pauseMenu.pauses(), _pauseMenu.resumes()};
}
