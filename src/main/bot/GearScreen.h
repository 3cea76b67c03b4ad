#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/KeyTurn.h"
#include "main/bot/OnScene.h"

// The gear screen, opened from home now and then: the bot swipes the ring a slot one way (closing the
// mission of a locked avatar that comes to the front) and back, taps a ball that is not greyed, and then
// leaves the screen to its play button, pressed as on the home screen; every other visit it goes home by the
// back key instead. Every other mission is closed by the back key too.
class GearScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

  private:
    bool Swipe(BotContext& bot);
    bool CloseMission(BotContext& bot);
    void PickBall(BotContext& bot);

    double _since = -1; // when the bot arrived on the visit it is browsing
    int _step = 0;
    int _dragFrame = 0;
    double _stepAt = 0;
    float _direction = 1;
    bool _leaveByBack = false; // this visit
    KeyTurn _back;
    KeyTurn _closeMission;
    OnScene _onScene;
};
