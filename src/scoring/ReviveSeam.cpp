/*
 * Does nothing: the method leaves both of its arguments unused.
 */
#include "scoring/ReviveSeam.h"

#include "engine/core/EventSubscriptions.h"

void ReviveSeam::ListenToReviveEnd(EventSubscriptions& /*subs*/,
                                   const std::function<void()>& /*onReviveShown*/) {}
