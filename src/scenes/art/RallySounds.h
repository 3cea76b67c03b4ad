#pragma once
// Sound recipes of the rally, synthesised once and kept for the whole program.

class AudioClip;

namespace RallySounds {
const AudioClip* Bump(); // the ball against the bat, the field or the wall
const AudioClip* Jump();
const AudioClip* Serve(); // the throw
const AudioClip* Miss();  // the ball falls into the miss zone
const AudioClip* Boo();   // the crowd is not pleased
} // namespace RallySounds
