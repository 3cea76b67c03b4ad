#include "main/bot/GearScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "main/bot/BotContext.h"
#include "scenes/GoodiesScene.h"
#include "scenes/ObjectNames.h"
#include "ui/GreyScaler.h"

#include <iterator>

namespace {
constexpr Vector2 RingDragStart{540, 1000}; // on the ring, clear of the buttons
constexpr int DragFrames = 10;
constexpr float DragPixelsPerFrame = 9; // with the glide that follows, about one slot of the ring
constexpr const char* Balls[] = {"BallFreshSnow", "BallPinotNoir", "BallGarterSnake", "BallClassicGold"};
} // namespace

bool GearScreen::Play(BotContext& bot) {
    if (!_onScene(bot, GoodiesSceneName)) return false;
    if (_since != bot.sceneSince) {
        _since = bot.sceneSince;
        _step = 0;
        _stepAt = bot.now + bot.Delay(0.8, 1.5);
        _direction = bot.Delay(0, 1) < 0.5 ? -1.0f : 1.0f;
        _leaveByBack = _back.ByKey(bot.keysRandom);
        _back.Made();
    }
    if (bot.now < _stepAt) return true;
    switch (_step) {
    case 0: // a swipe on the ring, one way; then the same back
    case 2:
        return Swipe(bot);
    case 1: // a locked avatar's mission: read it, close it
        if (!CloseMission(bot)) ++_step;
        return true;
    case 3: // a won ball, a person's choice among the colourful ones
        if (CloseMission(bot)) return true;
        PickBall(bot);
        ++_step;
        _stepAt = bot.now + bot.Delay(0.8, 1.4);
        return true;
    default: // on to the play button, or home by the back key
        if (!_leaveByBack) return false;
        if (CloseMission(bot) || bot.HandRests()) return true;
        // With no way home in sight, it plays after all.
        _leaveByBack = bot.hand.KeyControl(ObjectNames::HomeButton, bot.sight.Find(ObjectNames::HomeButton),
                                           KeyCode::Escape, bot.now, 0.7, 1.6) != BotHand::Press::Unavailable;
        return _leaveByBack;
    }
}

bool GearScreen::Swipe(BotContext& bot) {
    const float sign = _step == 0 ? _direction : -_direction;
    if (_dragFrame == 0) Input::FingerDown(Input::MouseFingerId, RingDragStart);
    ++_dragFrame;
    if (_dragFrame <= DragFrames) {
        Input::FingerMove(Input::MouseFingerId,
                          RingDragStart + Vector2{sign * DragPixelsPerFrame * float(_dragFrame), 0});
        return true;
    }
    Input::FingerUp(Input::MouseFingerId,
                    RingDragStart + Vector2{sign * DragPixelsPerFrame * float(DragFrames), 0});
    _dragFrame = 0;
    ++_step;
    _stepAt = bot.now + bot.Delay(1.6, 2.4); // the glide, the snap and a look at who is in front
    return true;
}

bool GearScreen::CloseMission(BotContext& bot) {
    if (!bot.sight.Find(ObjectNames::OkButton)) return false;
    bot.TapOrKey(ObjectNames::OkButton, _closeMission, KeyCode::Escape);
    return true;
}

void GearScreen::PickBall(BotContext& bot) {
    const char* won[std::size(Balls)];
    size_t count = 0;
    for (const char* ball : Balls)
        if (GameObject* o = bot.sight.Find(ball))
            if (auto* grey = o->GetComponent<GreyScaler>(); grey && !grey->Grey) won[count++] = ball;
    if (count == 0) return;
    const char* pick = won[size_t(bot.Delay(0, double(count) - 1e-9))];
    GameObject* o = bot.sight.Find(pick);
    Camera* cam = Camera::main();
    if (!o || !cam) return;
    Vector3 s = cam->WorldToScreenPoint(o->transform.position());
    Input::Tap({s.x, s.y});
}
