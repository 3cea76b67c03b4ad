#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class RectTransform;

// The in-game messages' one lane below the score: every frame the messages that show are stacked from
// the lane's top down, in the order listed, so two never lie over each other. A message shows while its
// object is active and not shrunk away (the pop animations start from scale 0); a text shows when it
// has words, a holder of texts when one of its children is on.
class MessageLane : public Behaviour {
    SMASHWALL_COMPONENT(MessageLane)
  public:
    std::vector<RectTransform*> Items; // centre-anchored in a screen-high parent, top of the lane first
    std::vector<RectTransform*> Over;  // banners the lane keeps below while they show (the mission banner)
    float TopMargin = 330;             // canvas units from the top of the screen to the lane
    float Gap = 6;

    static bool Shows(const RectTransform& item);

    void LateUpdate() override;
};
