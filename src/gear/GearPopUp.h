#pragma once
#include "engine/core/Event.h"

namespace assets::scripts {

// The gear screen's invitation to the prize machine, raised when a locked ball or bat is tapped.
class GearPopUp {
  public:
    using ShowPopUp = Event<>;
    static inline ShowPopUp OnShowPopUp;

    static void FireOnShowPopUp() { OnShowPopUp.Raise(); }
};

} // namespace assets::scripts
