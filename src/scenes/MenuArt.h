#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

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
    // A white rounded card for a screen element of `size` (canvas units), drawn at `detail` of that size
    // with corners of `radius` of its own pixels, so the corners stay round at the shape it is shown.
    static const Sprite* RoundedCard(Vector2 size, float radius, float detail = 1);

    // Scatters `count` confetti pieces over the view, placed from `seed` (the same every time).
    static void Confetti(World& world, int count, uint32_t seed);
};
