#pragma once
// Sprite recipes of the bosses: one row of data per boss (colours, pattern, eyes, mouth) drawn by one
// builder, as the boss's body at wall size and as its emblem on the totems and the boss button.

#include "game/Boss.h"

class Sprite;

namespace BossArt {

inline constexpr float PixelsPerUnit = 100;

// The boss's body of `w` x `h` pixels; `damage` 0 (fresh) to 4 (about to give way). `faceY` is the height
// in pixels from the bottom where the face sits (the middle of the field).
const Sprite* Body(Boss boss, int damage, int w, int h, int faceY);
// The boss's emblem on a totem, 220 x 220 pixels.
const Sprite* Emblem(Boss boss);
// The impossible-mode emblem, the same size.
const Sprite* ImpossibleEmblem();
// A stamp for a beaten boss, 220 x 220 pixels.
const Sprite* DefeatedStamp();
// A padlock, 160 x 200 pixels.
const Sprite* Lock();
// A soft disc, tinted by the boss screen's lights.
const Sprite* Glow();

// The props of the bosses' mechanics, drawn at their size in the field.
const Sprite* LaserArrow();          // the cannon's aiming beam, 300 x 60, pointing away from its pivot to -x
const Sprite* CannonGrip();          // the clamp that holds the ball on the cannon, 120 x 120
const Sprite* HungryMouth();         // the open mouth that swallows and spits, 130 x 110
const Sprite* PortalRing(bool high); // a portal seen edge-on, 160 x 70; high and low ones differ in hue
const Sprite* PortalBand(int w);     // the faint strip of a portal surface, w x 16
const Sprite* Curtain();             // the dark of the void, 64 x 64, stretched over the view
const Sprite* VoidEyes();            // the void's eyes, glowing in the dark, 120 x 60
const Sprite* DogHurt();             // the flash over the dogs' heads when they take a smash, 160 x 420

} // namespace BossArt
