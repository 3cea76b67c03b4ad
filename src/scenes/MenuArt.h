#pragma once
#include "engine/math/Color.h"

#include <cstdint>

class Sprite;
class World;

// Procedural art of the menu scenes (home, logo, winner screens). Every sprite is made once and cached
// by name.
class MenuArt {
  public:
    // A full-view vertical gradient (10.8 x 19.2 world units), `top` colour above `bottom`.
    static const Sprite* Backdrop(Color top, Color bottom);
    // A soft round glow, white, to be tinted.
    static const Sprite* Glow();
    // A golden cup on a plinth.
    static const Sprite* Trophy();
    // A five-pointed star, white, to be tinted.
    static const Sprite* Star();
    // The publisher's emblem: a shield with a ball and a bat crossed.
    static const Sprite* PublisherEmblem();
    // The home screen's wall: bricks on a concrete footing.
    static const Sprite* Wall();
    // A strip of ground as wide as the view.
    static const Sprite* Ground();
    // A little flag that reads as a badge ("NEW!" marker background).
    static const Sprite* Badge();

    // Scatters `count` confetti pieces over the view, placed from `seed` (the same every time).
    static void Confetti(World& world, int count, uint32_t seed);
};
