/*
 * Ignores its arguments, so no pause click reaches the callback through here.
 */
#include "scoring/PauseButtonSeam.h"

#include "engine/core/EventSubscriptions.h"

void PauseButtonSeam::ListenToPauseClick(EventSubscriptions& /*subs*/,
                                         const std::function<void()>& /*onPause*/) {}
