#pragma once
// Sprite recipes of the avatars a player unlocks: one recipe builder for the whole family and one row of
// data per avatar (skin, hair or hat, face, shirt and its emblem, trousers, hands). The parts have the
// sizes and pivots of the default avatar's (RallyArt), so that any avatar's parts fit its character; the
// head has room around the face for hats, ears and beards.

#include "game/PlayerAvatar.h"

class Sprite;

namespace AvatarArt {

struct Look {
    const Sprite* legs = nullptr;
    const Sprite* torso = nullptr;
    const Sprite* head = nullptr;
    const Sprite* arm = nullptr;
    const Sprite* hand = nullptr; // "hand_new": grips the bat and holds the ball up for the serve
};

// The parts of `avatar`; PlayerOne's are the default character's.
Look LookOf(PlayerAvatar avatar);

} // namespace AvatarArt
