#pragma once
#include "engine/ui/Graphic.h"

class Sprite;

// A sprite stretched over the element's rectangle (a plain coloured rectangle without a sprite).
class Image : public Graphic {
    SMASHWALL_COMPONENT(Image)
  public:
    const Sprite* sprite = nullptr;
    bool preserveAspect = false; // fit the sprite inside the rectangle instead of stretching it

    void SetSprite(const Sprite* s) { sprite = s; }
};
