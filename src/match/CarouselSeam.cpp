/*
 * Neither function uses its arguments: handlers are dropped uncalled, and callers must handle an
 * empty angle.
 */
#include "match/CarouselSeam.h"

void CarouselSeam::ListenToCarousel(EventSubscriptions& /*subs*/, std::function<void()> /*onDidMove*/,
                                    std::function<void(PlayerAvatar)> /*onDelayedSnap*/) {}

std::optional<float> CarouselSeam::AngleSize(const GameObject& /*ring*/) { return std::nullopt; }
