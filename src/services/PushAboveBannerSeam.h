#pragma once
#include <functional>

class EventSubscriptions;

// The home screen's layout helpers are not in the game yet. When they arrive, ListenToScreenTooShort
// subscribes `onTooShort` to PushAboveBanner::OnScreenTooShortForBanner; until then no screen is too short.
class PushAboveBannerSeam {
  public:
    static void ListenToScreenTooShort(EventSubscriptions& subs, const std::function<void()>& onTooShort);
};
