#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/BotSight.h"
#include "main/bot/KeyTurn.h"
#include "main/bot/OnScene.h"

#include <cstdint>

class GameObject;

// The pause menu: the bot resumes after a moment, every other time by the back key. Now and then it pauses a
// rally itself, one game in `PauseEveryNthGame`, as a person whose phone rings.
class PauseMenuScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;
    int pauses() const { return _pauses; }
    int resumes() const { return _resumes; }

    static constexpr int PauseEveryNthGame = 5;

  private:
    void MaybePause(BotContext& bot);

    int _pauses = 0;
    int _resumes = 0;
    int _gamesSeen = 0;
    uint64_t _sceneBall = 0; // the serial of the ball of the game being watched, to notice a new game
    double _pauseAt = -1;
    KeyTurn _back;
    OnScene _inGame;
    BotSight::Kept _resume, _ball;
};
