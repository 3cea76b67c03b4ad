/*
 * Resumes a paused rally through its menu and now and then pauses one itself. While the resume
 * button is found, the screen claims the frame, even if the hand still rests. Otherwise it checks
 * the pause timer and leaves the frame to the rally.
 */
#include "main/bot/PauseMenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "main/bot/BotContext.h"
#include "scenes/ObjectNames.h"
#include "scenes/ScoreHudBuilder.h"

bool PauseMenuScreen::Play(BotContext& bot) {
    if (bot.sight.Find(ObjectNames::ResumeButton, _resume)) {
        if (!bot.overRallyHand.Resting(bot.now) &&
            bot.TapOrKey(bot.overRallyHand, ObjectNames::ResumeButton, _back, KeyCode::Escape, 1.0, 2.5) ==
                BotHand::Press::Tapped)
            ++_resumes;
        return true;
    }
    MaybePause(bot);
    return false; // the rally goes on in this frame
}

void PauseMenuScreen::MaybePause(BotContext& bot) {
    if (!_inGame(bot, GameSceneName)) return;
    GameObject* ball = bot.sight.FindWithTag("ball", _ball);
    if (ball && ball->serial() != _sceneBall) { // a new game (or a boss's new ball)
        _sceneBall = ball->serial();
        ++_gamesSeen;
        // Games 2, 7, 12 and so on get a pause time; any other new ball cancels one still pending.
        _pauseAt = _gamesSeen % PauseEveryNthGame == 2
                       ? bot.now + std::uniform_real_distribution<double>(4, 9)(bot.overRallyRandom)
                       : -1;
    }
    if (_pauseAt < 0 || bot.now < _pauseAt) return;
    GameObject* obj = bot.sight.Find(ObjectNames::PauseButton);
    auto* button = obj ? obj->GetComponent<Button>() : nullptr;
    // _pauseAt stays set on this return, so the tap is tried again next frame.
    if (!button || !button->isActiveAndEnabled() || !button->rectTransform()) return;
    Input::Tap(button->rectTransform()->screenRect().center());
    _pauseAt = -1;
    ++_pauses;
}
