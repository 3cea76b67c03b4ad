#include "services/AdService.h"

#include "engine/render/ScreenOverlay.h"
#include "engine/system/StaticReset.h"
#include "services/HouseAds.h"

namespace {
std::unique_ptr<AdService>& Slot() {
    // The service may be an overlay: the overlay registry is made first, so it goes last at exit.
    ScreenOverlay::All();
    static std::unique_ptr<AdService> slot;
    return slot;
}
StaticReset::Entry g_reset([] { Slot().reset(); });
} // namespace

AdService& AdService::Current() {
    std::unique_ptr<AdService>& slot = Slot();
    if (!slot) slot = std::make_unique<HouseAds>(HouseAds::Fill::Always);
    return *slot;
}

void AdService::Use(std::unique_ptr<AdService> service) { Slot() = std::move(service); }
