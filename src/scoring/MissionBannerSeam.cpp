/*
 * Ignores its arguments and subscribes nothing, so neither callback is called from here.
 */
#include "scoring/MissionBannerSeam.h"

#include "engine/core/EventSubscriptions.h"

void MissionBannerSeam::ListenToBanner(EventSubscriptions& /*subs*/, const std::function<void()>& /*onShow*/,
                                       const std::function<void(int)>& /*onHide*/) {}
