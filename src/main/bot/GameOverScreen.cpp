#include "main/bot/GameOverScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "main/bot/BossScreen.h"
#include "main/bot/BotContext.h"
#include "main/bot/RallyPlayer.h"
#include "scenes/ObjectNames.h"

namespace {
constexpr double OfferWaitSeconds = 40; // the video and the way to the machine, with room to spare

bool Usable(GameObject* o) {
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->isActiveAndEnabled() && b->IsInteractable();
}
} // namespace

bool GameOverScreen::Play(BotContext& bot) {
    const char* again = bot.sight.Find(ObjectNames::PlayAgainButton) ? ObjectNames::PlayAgainButton
                        : bot.sight.Find(ObjectNames::RematchButton) ? ObjectNames::RematchButton
                                                                     : nullptr;
    if (!again) return false;
    bot.rally->Forget();
    if (bot.HandRests()) return true;
    if (TakeGoodiesOffer(bot)) return true;
    if (BossScreen::TakeButton(bot)) return true;
    if (_homeChoiceAt < 0) _homeChoiceAt = ++bot.gameOvers;
    bool home = _homeChoiceAt % HomeEveryNthGame == 0 && bot.sight.Find(ObjectNames::HomeButton);
    if (bot.Tap(home ? ObjectNames::HomeButton : again) == BotHand::Press::Tapped) _homeChoiceAt = -1;
    return true;
}

bool GameOverScreen::TakeGoodiesOffer(BotContext& bot) {
    GameObject* offer = bot.sight.Find(ObjectNames::GoodiesPopUpButton);
    if (_offerTakenScene == bot.sceneSince) {
        // Taken here: wait for the video and the machine. A button that works again means the video
        // brought no reward; then play on.
        return bot.now - _offerTakenAt < OfferWaitSeconds && !Usable(offer);
    }
    if (!Usable(offer)) return false;
    BotHand::Press press = bot.Tap(ObjectNames::GoodiesPopUpButton);
    if (press == BotHand::Press::Unavailable) return false;
    if (press == BotHand::Press::Tapped) {
        _offerTakenScene = bot.sceneSince;
        _offerTakenAt = bot.now;
    }
    return true;
}
