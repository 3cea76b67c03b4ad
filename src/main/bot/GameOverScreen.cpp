/*
 * Plays the frame while a play-again or rematch button is on. The goodies offer comes first, then
 * the boss button, and only then the choice between going home and another game. That choice is
 * kept across frames until its tap goes through, because a button is read over several of them.
 */
#include "main/bot/GameOverScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "main/bot/BossScreen.h"
#include "main/bot/BotContext.h"
#include "main/bot/RallyPlayer.h"
#include "scenes/ObjectNames.h"
#include "scenes/ScoreHudBuilder.h"

namespace {
constexpr double OfferWaitSeconds = 40; // the video and the way to the machine, with room to spare

bool Usable(GameObject* o) {
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->isActiveAndEnabled() && b->IsInteractable();
}
} // namespace

bool GameOverScreen::Play(BotContext& bot) {
    const char* again = bot.sight.Find(ObjectNames::PlayAgainButton, _playAgain)
                            ? ObjectNames::PlayAgainButton
                        : bot.sight.Find(ObjectNames::RematchButton, _rematch) ? ObjectNames::RematchButton
                                                                               : nullptr;
    if (!again) return false;
    bot.rally->Forget();
    if (bot.HandRests()) return true;
    if (TakeGoodiesOffer(bot)) return true;
    if (BossScreen::TakeButton(bot)) return true;
    // Counted once per panel, not once per frame: a fourth game over stays 4 until the tap, and 4
    // % 4 == 0 sends the bot home if that button is on.
    if (_homeChoiceAt < 0) _homeChoiceAt = ++bot.gameOvers;
    bool home = _homeChoiceAt % HomeEveryNthGame == 0 && bot.sight.Find(ObjectNames::HomeButton);
    BotHand::Press press;
    if (home) {
        // The game-over panel's back key pauses while the pause button shows: only winner screens by it.
        const bool winner = bot.sceneName != GameSceneName;
        press = winner ? bot.TapOrKey(ObjectNames::HomeButton, _homeByBack, KeyCode::Escape)
                       : bot.Tap(ObjectNames::HomeButton);
    } else if (again == ObjectNames::PlayAgainButton) {
        // A tap and a key both come back as Tapped, so the key count shows whether Space or Enter
        // was really used and its turn is spent.
        const int keysBefore = bot.hand.keyPresses();
        press = bot.TapOrKey(again, _playAgainByKey, PlayAgainKey(bot));
        if (bot.hand.keyPresses() > keysBefore) _enterForPlayAgain.Made();
    } else {
        press = bot.Tap(again);
    }
    if (press == BotHand::Press::Tapped) _homeChoiceAt = -1;
    return true;
}

KeyCode GameOverScreen::PlayAgainKey(BotContext& bot) {
    const bool focusShown = EventSystem::current() && EventSystem::current()->focusShown();
    Graphic* underSpace = EventSystem::RaycastAll(Input::SpaceTapPosition());
    const bool spaceOnControl = underSpace && underSpace->gameObject()->GetComponent<Selectable>();
    const bool enter = _enterForPlayAgain.ByKey(bot.keysRandom);
    if (enter && !focusShown) return KeyCode::Return;
    if (!spaceOnControl) return KeyCode::Space;
    // Space would land on another control here. With the focus shown Enter is no help either, and
    // None makes the hand tap instead.
    return focusShown ? KeyCode::None : KeyCode::Return;
}

bool GameOverScreen::TakeGoodiesOffer(BotContext& bot) {
    GameObject* offer = bot.sight.Find(ObjectNames::GoodiesPopUpButton);
    // The arrival time stands for the visit, so an offer taken at 100 holds the panel until 140 at
    // most, and a later scene starts afresh.
    if (_offerTakenScene == bot.sceneSince) {
        // Taken here: wait for the video and the machine. A button that works again means the video
        // brought no reward; then play on.
        return bot.now - _offerTakenAt < OfferWaitSeconds && !Usable(offer);
    }
    if (!Usable(offer)) return false;
    BotHand::Press press = bot.Tap(ObjectNames::GoodiesPopUpButton);
    // With no tap point on the screen the offer gives way, and the other buttons get the frame.
    if (press == BotHand::Press::Unavailable) return false;
    if (press == BotHand::Press::Tapped) {
        _offerTakenScene = bot.sceneSince;
        _offerTakenAt = bot.now;
    }
    return true;
}
