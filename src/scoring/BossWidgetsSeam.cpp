/*
 * Both functions ignore their arguments: nothing is added to the subscriptions, and the callbacks
 * are neither kept nor called.
 */
#include "scoring/BossWidgetsSeam.h"

#include "engine/core/EventSubscriptions.h"

void BossWidgetsSeam::ListenToBossPopUpWillShow(EventSubscriptions& /*subs*/,
                                                const std::function<void()>& /*onWillShow*/) {}

void BossWidgetsSeam::ListenToLockedUntilNumGames(EventSubscriptions& /*subs*/,
                                                  const std::function<void(int)>& /*onLocked*/) {}
