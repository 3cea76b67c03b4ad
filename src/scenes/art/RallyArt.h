#pragma once
// Sprite recipes of the rally: the default character and its bat, the ball and its trail, the field.
// Each sprite is made once (by name) and kept for the whole program.

class Sprite;

namespace RallyArt {

// Pixels per world unit of the character, the ball and the small field pieces.
inline constexpr float PixelsPerUnit = 128;

// The default avatar (PlayerOne), part by part; each part's pivot is noted where it is not the centre.
const Sprite* PlayerOneLegs();  // 0.8 x 0.75 m
const Sprite* PlayerOneTorso(); // 0.8 x 0.8 m
const Sprite* PlayerOneHead();  // 0.75 x 0.75 m
const Sprite* PlayerOneArm();   // 0.38 x 0.16 m, pivot at the shoulder end
const Sprite* PlayerOneHand();  // 0.22 m, the hand that grips the bat and holds the ball up ("hand_new")

// The bat along +x from its handle (pivot at the handle): 0 at rest, 1 to 3 the swing's blurred poses.
const Sprite* Bat(int pose);

const Sprite* Ball();             // 0.6 m
const Sprite* BallShine();        // the highlight over the ball
const Sprite* BallRing();         // the contrast ring around the ball in play
const Sprite* BallShadow();       // a soft ellipse, 1 m wide
const Sprite* TrailGhost();       // a soft white disc, tinted by each trail
const Sprite* SingularityGhost(); // a dark disc with a violet rim

// Field pieces, sized in metres.
const Sprite* Sky();            // the background gradient, 64 x 80 m
const Sprite* Hills();          // distant hills, 64 x 8 m, pivot at the bottom
const Sprite* Ground();         // 34 x 3 m, grass on top
const Sprite* Earth();          // 4 x 4 m of plain earth, scaled to fill below the ground
const Sprite* Ceiling();        // 34 x 1 m, the bar at the top of the field
const Sprite* ForceFieldGlow(); // 2.4 x 0.8 m, the flash where the ball strikes the ceiling
const Sprite* ServeHand();      // the picture of a hand holding the ball from below
const Sprite* TapIcon();        // a finger tapping, for the serve tip

// Player two of a match: the same cut in red, drawn for a character that hangs from the ceiling.
const Sprite* PlayerTwoTorso();     // 0.8 x 0.8 m, with a 2 that reads right once mirrored
const Sprite* PlayerTwoArm();       // 0.38 x 0.16 m, pivot at the shoulder end
const Sprite* ServeHandFromAbove(); // the hand holding the ball from above

} // namespace RallyArt
