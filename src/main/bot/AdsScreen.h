#pragma once
#include "main/bot/BotScreen.h"

#include <typeinfo>

class AdService;
class HouseAds;

// A house ad over everything: the bot watches a video to its end and closes an interstitial as soon as it
// may be closed. It reads the ads' state as a person reads the screen.
class AdsScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;
    int closed() const { return _closed; }

  private:
    // The service as house ads, or null: asked every frame, so the cast is made again only when the current
    // service is another object or of another type.
    HouseAds* House();
    int _closed = 0;
    const AdService* _service = nullptr;
    const std::type_info* _serviceType = nullptr;
    HouseAds* _house = nullptr;
};
