#include "scoring/GoodiesPopUpSeam.h"

#include "engine/core/EventSubscriptions.h"

void GoodiesPopUpSeam::ListenToNoPopUp(EventSubscriptions& /*subs*/,
                                       const std::function<void()>& /*onNoPopUp*/) {}

bool GoodiesPopUpSeam::CanPopUp() { return false; }
