#pragma once
#include <functional>

class EventSubscriptions;

// The pause button is not in the game yet. When it arrives, ListenToPauseClick subscribes `onPause` to
// PauseButton::OnPauseClick; until then nobody can pause.
class PauseButtonSeam {
  public:
    static void ListenToPauseClick(EventSubscriptions& subs, const std::function<void()>& onPause);
};
