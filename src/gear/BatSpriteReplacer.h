#pragma once
#include "engine/core/Behaviour.h"
#include "game/BatSprite.h"

#include <array>

class Sprite;
class SpriteRenderer;

// One per bat: the one of the selected bat dresses the character's bat (resting and three swing
// pictures), the bat shown outside play and the winner screen's bat.
class BatSpriteReplacer : public Behaviour {
    SMASHWALL_COMPONENT(BatSpriteReplacer)
  public:
    ::BatSprite BatSprite = ::BatSprite::GameTime;
    std::array<const Sprite*, 4> Sprites{}; // resting, whack 1, whack 2, whack 3
    const Sprite* FreeBatSprite = nullptr;
    const Sprite* WinnerBatSprite = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};
