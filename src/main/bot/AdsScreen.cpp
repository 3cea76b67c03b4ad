#include "main/bot/AdsScreen.h"

#include "main/bot/BotContext.h"
#include "services/AdService.h"
#include "services/HouseAds.h"

bool AdsScreen::Play(BotContext& bot) {
    auto* house = dynamic_cast<HouseAds*>(&AdService::Current());
    if (!house) return false;
    if (house->showing() == HouseAds::Showing::Interstitial && house->CanClose()) {
        if (bot.overRallyHand.Resting(bot.now)) return true;
        if (bot.overRallyHand.TapAt("close interstitial", house->CloseButton().center(), bot.now, 0.3, 0.9) ==
            BotHand::Press::Tapped)
            ++_closed;
        return true;
    }
    return house->showing() != HouseAds::Showing::Nothing;
}
