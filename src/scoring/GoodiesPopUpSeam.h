#pragma once
#include <functional>

class EventSubscriptions;

// The goodies pop-up is not in the game yet. When it arrives, ListenToNoPopUp subscribes `onNoPopUp`
// to PopUp::OnNoPopUp, ListenToPopUp subscribes `onPopUp` to PopUp::OnPopUp and CanPopUp answers true. Until
// then the pop-up can never appear, so a listener takes its own first frame as the pop-up's decision not to
// show.
class GoodiesPopUpSeam {
  public:
    static void ListenToNoPopUp(EventSubscriptions& subs, const std::function<void()>& onNoPopUp);
    static void ListenToPopUp(EventSubscriptions& subs, const std::function<void()>& onPopUp);
    static bool CanPopUp();
};
