#pragma once
#include "engine/ui/Rect.h"

#include <string>
#include <vector>

class Text;

// What a person sees of a scene's texts and controls, in screen pixels (origin bottom left): where each
// visible text's lines land as the renderer places them, and the card or button each one sits on.
struct DrawnText {
    const Text* text = nullptr;
    std::string path; // "Canvas/Card/Label"
    Rect block;       // the lines as drawn
    bool whole = true; // no line left out by a box too low for them
    bool hasCard = false;
    Rect card;     // the nearest visible image above the text
    int order = 0; // in drawing order
};

// An image that hides what was drawn before it.
struct OpaqueImage {
    Rect rect;
    int order = 0;
};

class LayoutProbe {
  public:
    // Every text of the current world that draws something and is not wholly under an opaque image.
    static std::vector<DrawnText> VisibleTexts();
    static std::vector<OpaqueImage> OpaqueImages();
    // Screen rectangles of every control a touch can reach (interactable, visible).
    static std::vector<std::pair<std::string, Rect>> Controls();
    // One line per fault: two texts over each other, a text cut by the screen's edge, by its card or by
// its own box.
    static std::vector<std::string> Faults(int screenWidth, int screenHeight);
};
