#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class GameObject;
class RectTransform;
class Text;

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

  private:
    // The half of Shows() that changes only with a switch, and the half that changes as it plays.
    static bool SwitchedOn(const GameObject& o, const Text*& text);
    static bool StillShows(const RectTransform& item, const Text* text);
    // An item that may show: what Shows() finds on it that can change only with a switch (an object on
    // or off, a component enabled, added or removed: the epochs it was looked at), leaving its scale and
    // its words to look at each frame.
    struct Candidate {
        RectTransform* item;
        const Text* text; // its words, when it is a text
    };
    void LookAgain();
    std::vector<Candidate> _candidates;
    std::vector<const RectTransform*> _overs; // the banners that are up
    std::vector<RectTransform*> _lookedItems, _lookedOver; // the lists as they were looked at
    unsigned long _lookedLive = ~0ul, _lookedHierarchy = ~0ul;
};
