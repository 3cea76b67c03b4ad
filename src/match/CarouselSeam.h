#pragma once
#include "game/PlayerAvatar.h"

#include <functional>
#include <optional>

class EventSubscriptions;
class GameObject;

// The avatar carousel (the turning ring, its snapping and the snapped selection) is not in the game yet;
// its play button and its start position reach it only through here. When it arrives, ListenToCarousel
// subscribes to TouchRotator::OnDidMove and SnapSelector::OnDelayedSnap, and AngleSize reads the
// CircleSnapper on the ring.
class CarouselSeam {
  public:
    // Subscribes the handlers to the ring's notifications; does nothing while there is no carousel.
    static void ListenToCarousel(EventSubscriptions& subs, std::function<void()> onDidMove,
                                 std::function<void(PlayerAvatar)> onDelayedSnap);
    // Degrees per slot of the ring's snapper; nothing while there is no snapper.
    static std::optional<float> AngleSize(const GameObject& ring);
};
