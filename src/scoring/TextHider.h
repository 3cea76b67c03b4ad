#pragma once
#include "engine/core/Event.h"

// Hides the score and praise texts while the revive offer or the extra-life message is on screen.
class TextHider {
  public:
    static inline Event<> OnHideTexts;

    static void HideTexts();
};
