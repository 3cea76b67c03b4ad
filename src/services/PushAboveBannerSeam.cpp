/*
 * Ignores both arguments, so the callback is neither stored nor called.
 */
#include "services/PushAboveBannerSeam.h"

#include "engine/core/EventSubscriptions.h"

void PushAboveBannerSeam::ListenToScreenTooShort(EventSubscriptions& /*subs*/,
                                                 const std::function<void()>& /*onTooShort*/) {}
