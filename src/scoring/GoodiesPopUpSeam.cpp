/*
 * Both listen functions ignore their arguments and subscribe nothing, and CanPopUp answers false
 * whatever the state of the game.
 */
#include "scoring/GoodiesPopUpSeam.h"

#include "engine/core/EventSubscriptions.h"

void GoodiesPopUpSeam::ListenToNoPopUp(EventSubscriptions& /*subs*/,
                                       const std::function<void()>& /*onNoPopUp*/) {}

void GoodiesPopUpSeam::ListenToPopUp(EventSubscriptions& /*subs*/, const std::function<void()>& /*onPopUp*/) {
}

bool GoodiesPopUpSeam::CanPopUp() { return false; }
