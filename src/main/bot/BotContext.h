#pragma once
#include "main/bot/BotHand.h"
#include "main/bot/BotSight.h"
#include "main/bot/KeyTurn.h"

#include <cstdint>
#include <random>
#include <string>

class RallyPlayer;
enum class KeyCode;

// What every part of the bot shares: its eyes, its hands, its clock and the screen it is on. The bot's own
// random generator drives its pauses and aim, never the game's draws.
struct BotContext {
    explicit BotContext(uint32_t seed)
        : random(seed ? seed : 1), overRallyRandom(seed ? seed * 7919u + 17u : 17u),
          keysRandom(seed ? seed * 104729u + 29u : 29u) {}

    BotSight sight;
    std::mt19937 random;
    // The menus' hand: a button is read for a while and tapped, then the screen gets time to change.
    BotHand hand{random, {3.0, 20, 12}};
    // The hand for what comes over a rally (ads, revive, pause), quicker and with a generator of its own.
    std::mt19937 overRallyRandom;
    BotHand overRallyHand{overRallyRandom, {1.0, 12, 12, true}};
    // Which taps go by a key (the back key, "Play again", a player's key in a match), a generator of its own.
    std::mt19937 keysRandom;
    RallyPlayer* rally = nullptr;

    double now = 0; // unscaled seconds: a person's clock
    std::string sceneName;
    double sceneSince = 0;           // when the bot arrived on this scene
    unsigned long sceneArrivals = 0; // scenes arrived on, so that what holds for a scene is worked out once
    int gameOvers = 0; // the game overs and finished matches it has seen (counted on their screens)

    double Delay(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
    // Between taps, and while a new screen settles, a person's hand rests.
    bool HandRests() const { return hand.Resting(now) || now - sceneSince < 0.5; }
    // Reads the named button, then taps it (or presses it with `keys`).
    BotHand::Press Tap(const char* name, BotKeys* keys = nullptr) {
        return hand.TapControl(name, sight.Find(name), now, 0.7, 1.6, keys);
    }
    // Reads the named button, then presses `key` on `turn`'s turns (if the focus can reach the button) and
    // taps it on the others.
    BotHand::Press TapOrKey(const char* name, KeyTurn& turn, KeyCode key) {
        return TapOrKey(hand, name, turn, key, 0.7, 1.6);
    }
    BotHand::Press TapOrKey(BotHand& with, const char* name, KeyTurn& turn, KeyCode key, double readFrom,
                            double readTo) {
        GameObject* control = sight.Find(name);
        BotHand::Press press = turn.ByKey(keysRandom)
                                   ? with.KeyControl(name, control, key, now, readFrom, readTo)
                                   : with.TapControl(name, control, now, readFrom, readTo);
        if (press == BotHand::Press::Tapped) turn.Made();
        return press;
    }
    // Whether the named button is there to tap: being read, or tapped now.
    bool TapIfThere(const char* name) { return Tap(name) != BotHand::Press::Unavailable; }
};
