#pragma once
#include <functional>

class EventSubscriptions;

// The boss button and boss pop-up are not in the game yet. When they arrive, ListenToBossPopUpWillShow
// subscribes to BossPopUpWillShow::OnBossPopUpWillShow and ListenToLockedUntilNumGames to
// BossBtnToggler::OnLockedUntilNumGames; until then neither is ever raised.
class BossWidgetsSeam {
  public:
    static void ListenToBossPopUpWillShow(EventSubscriptions& subs, const std::function<void()>& onWillShow);
    static void ListenToLockedUntilNumGames(EventSubscriptions& subs,
                                            const std::function<void(int)>& onLocked);
};
