#pragma once
#include <functional>

class EventSubscriptions;

// The mission banner is not in the game yet. When it arrives, ListenToBanner subscribes `onShow` to
// MissionBanner::OnBannerShow and `onHide` to MissionBanner::OnBannerHide; until then no banner shows.
class MissionBannerSeam {
  public:
    static void ListenToBanner(EventSubscriptions& subs, const std::function<void()>& onShow,
                               const std::function<void(int)>& onHide);
};
