#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/BotSight.h"
#include "main/bot/KeyTurn.h"

enum class KeyCode;

// After a game (the game-over panel, the winner screens) or a match (its winner screen): the bot takes the
// goodies offer whenever there is one, takes the boss button when it is open, and otherwise plays again, or
// now and then goes home, as people do. Every other "Play again" goes by Space or Enter in turn, and every
// other way home from a winner screen by the back key.
class GameOverScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

    // Every this many game overs the bot goes home instead of playing again.
    static constexpr int HomeEveryNthGame = 4;

  private:
    // The goodies offer: take it, then wait for the video and the way to the machine.
    bool TakeGoodiesOffer(BotContext& bot);
    // The key for "Play again" this time: Space or Enter in turn, Enter where Space's own tap would land on
    // another control and Space while the focus shows (Enter would press the focused control).
    KeyCode PlayAgainKey(BotContext& bot);

    int _homeChoiceAt = -1;       // the game over at which the choice between home and again was made
    double _offerTakenScene = -1; // the scene arrival of the panel where the offer was taken
    double _offerTakenAt = 0;
    KeyTurn _playAgainByKey;
    KeyTurn _enterForPlayAgain; // else Space
    KeyTurn _homeByBack;
    BotSight::Kept _playAgain, _rematch;
};
