#pragma once
#include <functional>

class EventSubscriptions;

// The revive offer (countdown and extra-life message) is not in the game yet. When it arrives,
// ListenToReviveEnd subscribes `onReviveShown` to ReviveCountdown::OnReviveCountdownDeactivated and to
// ExtraLifeAnimation::OnExtraLifeAnimationFinished; until then there is nothing to hear.
class ReviveSeam {
  public:
    static void ListenToReviveEnd(EventSubscriptions& subs, const std::function<void()>& onReviveShown);
};
