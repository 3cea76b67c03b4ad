/*
 * Plays the bot's part while a house ad shows: it taps an interstitial closed once that is allowed
 * and otherwise waits.
 */
#include "main/bot/AdsScreen.h"

#include "main/bot/BotContext.h"
#include "services/AdService.h"
#include "services/HouseAds.h"

HouseAds* AdsScreen::House() {
    AdService& service = AdService::Current();
    const std::type_info* type = &typeid(service);
    // The address alone is not enough: a new service may be created where a destroyed one stood.
    if (&service != _service || type != _serviceType) {
        _service = &service;
        _serviceType = type;
        _house = dynamic_cast<HouseAds*>(&service);
    }
    return _house;
}

bool AdsScreen::Play(BotContext& bot) {
    HouseAds* house = House();
    if (!house) return false;
    if (house->showing() == HouseAds::Showing::Interstitial && house->CanClose()) {
        if (bot.overRallyHand.Resting(bot.now)) return true;
        if (bot.overRallyHand.TapAt("close interstitial", house->CloseButton().center(), bot.now, 0.3, 0.9) ==
            BotHand::Press::Tapped)
            ++_closed;
        return true;
    }
    // A video, or an interstitial that cannot be closed yet, still counts as handled.
    return house->showing() != HouseAds::Showing::Nothing;
}
